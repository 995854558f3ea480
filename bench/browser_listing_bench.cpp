// The browser's listing of a large folder, timed inside the program from a
// toolbar click until the new list is drawn:
//  - Refresh against reading and sorting the same names alone;
//  - Large Icons clicked in the list view (which lists twice) against one
//    Refresh in the list view.
// The runs of each pair take turns, and the list is left idle between runs.
//
//   bench_browser_listing [RUNS] [FILES]    (defaults 21 and 100000)

#include <stdlib.h>

#include <QApplication>
#include <QEventLoop>
#include <QListView>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/item_folder.h"
#include "browser/form2.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum Button { kLargeIcons = 1, kList = 3, kRefresh = 6 };

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double TimeMs(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Lets the list finish what it lays out in batches after the first frame,
// so that no run pays for the one before it.
void Settle() {
  QEventLoop loop;
  QTimer::singleShot(150, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  const int files = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;

  std::string pattern = (fs::temp_directory_path() / "bench-browser-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern, folder = root / "items";
  qputenv("XDG_CONFIG_HOME", (root / "config").c_str());
  bench::MakeItemFolder(folder, files);

  {
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    fs::current_path(folder);
    browser::Form2 browser([](const QString&) {});
    browser.Load();
    browser.Show();
    Settle();
    QWidget* list = browser.ListView1.List()->viewport();
    auto click = [&](int button) {
      browser.Toolbar1.ClickButton(button);
      list->repaint();
    };

    std::vector<double> refreshMs, readSortMs, largeIconsMs, oneRefreshMs;
    for (int i = 0; i < runs; ++i) {
      refreshMs.push_back(TimeMs([&] { click(kRefresh); }));
      Settle();
      readSortMs.push_back(TimeMs([&] { bench::ReadAndSortItemNames(folder); }));
    }
    for (int i = 0; i < runs; ++i) {
      largeIconsMs.push_back(TimeMs([&] { click(kLargeIcons); }));
      Settle();
      click(kList);
      Settle();
      oneRefreshMs.push_back(TimeMs([&] { click(kRefresh); }));
      Settle();
    }
    const std::string count = std::to_string(files);
    bench::PrintRow("Refresh of " + count + " files / read + sort", Median(refreshMs),
                    Median(readSortMs), "ms", "<= 1.20");
    bench::PrintRow("switching to Large Icons at " + count + " files / one Refresh",
                    Median(largeIconsMs), Median(oneRefreshMs), "ms", "<= 1.5");
  }
  fs::current_path(root.parent_path());
  std::error_code ignored;
  fs::remove_all(root, ignored);
  return 0;
}
