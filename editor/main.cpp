#include <QApplication>
#include <QFont>

#include "editor/form1.h"
#include "platform/compact_style.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/window_system.h"

int main(int argc, char* argv[]) {
  platform::StartArguments arguments(argc, argv);  // X rather than Wayland where it can
  QApplication app(arguments.Count(), arguments.Values());
  QApplication::setStyle(new platform::CompactStyle);
  // Menus, message boxes and dialogs in the same small font as the forms.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(10);
  QApplication::setFont(font);
  platform::InstallHelpKey(platform::ProgramFolder() + "/Zolv.hlp");

  // Read after the application has taken out its own options.
  const QString commandLine = platform::CommandLine(arguments.Count(), arguments.Values());
  platform::FormHandle<editor::Form1> form1(
      [&commandLine] { return std::make_unique<editor::Form1>(commandLine); });
  form1->Show();
  return app.exec();
}
