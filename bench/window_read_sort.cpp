// The floor of the memory figure with a large folder listed: a Qt program
// that reads and sorts the item file names of its current folder, keeps
// them, and shows one empty main window.
#include <QApplication>
#include <QMainWindow>
#include <filesystem>

#include "bench/item_folder.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const bench::ItemNames names = bench::ReadAndSortItemNames(std::filesystem::current_path());
  QMainWindow window;
  window.resize(480, 360);
  window.show();
  return app.exec();  // the names are held until the program ends
}
