// The yardstick of the start-up and memory figures: a Qt program that shows
// one empty window and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(480, 360);
  window.show();
  return app.exec();
}
