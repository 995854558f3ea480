#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "editor/form1.h"
#include "platform/form.h"
#include "platform/services.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // Menus, message boxes and dialogs in the same small font as the forms.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(10);
  QApplication::setFont(font);
  // Lists as narrow as the design keep their text readable with slim padding.
  // The toolbar keeps all its buttons within its designed width.
  app.setStyleSheet("QComboBox { padding: 0px 0px 0px 3px; }"
                    " QComboBox::drop-down { width: 14px; }"
                    " QToolBar { spacing: 0px; padding: 0px; border: 0px; }"
                    " QToolBar QToolButton { padding: 1px; margin: 0px; }");
  platform::InstallHelpKey(platform::ProgramFolder() + "/Zolv.hlp");

  platform::FormHandle<editor::Form1> form1([] { return std::make_unique<editor::Form1>(); });
  form1->Show();
  return app.exec();
}
