// A floor of the start-up and memory figures: a main window of the editor's
// client size holding one label, so that it pays for setting up fonts and
// drawing text, as any window with text does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Quorvelin's Item Editor"), &window));
  window.resize(481, 358);
  window.show();
  return app.exec();
}
