// A floor of the start-up and memory figures: a Qt program that shows one
// empty main window of the editor's client size and nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(481, 358);
  window.show();
  return app.exec();
}
