#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "editor/form1.h"
#include "platform/form.h"
#include "platform/services.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  QApplication::setFont(font);
  platform::InstallHelpKey(platform::ProgramFolder() + "/Zolv.hlp");

  platform::FormHandle<editor::Form1> form1([] { return std::make_unique<editor::Form1>(); });
  form1->Show();
  return app.exec();
}
