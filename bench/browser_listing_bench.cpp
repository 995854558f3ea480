// Times the browser's listing of large folders: FillFileList in the list
// view against reading and sorting the same names alone, with the peak
// memory of the process that listed. Each folder size is measured in a child
// process of its own, so that its peak memory is its own.
//
//   bench_browser_listing [--keep] [SIZE...]    (default sizes 1000 10000 100000)

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QListView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/form2.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

template <class F>
double MedianMs(F&& run) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = Clock::now();
    run();
    times.push_back(Milliseconds(Clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// A folder of item files with mixed endings and letter case, a few other
// files that the search must pass over, and one sub-folder per 100 items.
void MakeFolder(const fs::path& folder, int items) {
  fs::create_directories(folder);
  const char* const endings[] = {".itm", ".zif", ".ITM", ".Zif"};
  const char* const stems[] = {"Sword", "axe", "Ring of ", "staff", "Plate "};
  char name[64];
  for (int i = 0; i < items; ++i) {
    std::snprintf(name, sizeof name, "%s%06d%s", stems[i % 5], i, endings[i % 4]);
    const int fd = ::open((folder / name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
  for (int i = 0; i < items / 20; ++i) {
    std::snprintf(name, sizeof name, "notes %06d.txt", i);
    const int fd = ::open((folder / name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
  for (int i = 0; i < items / 100; ++i) {
    std::snprintf(name, sizeof name, "Folder %04d", i);
    fs::create_directory(folder / name);
  }
}

bool EndsWithIgnoringCase(const char* name, size_t length, const char* ending) {
  return length >= 4 && strcasecmp(name + length - 4, ending) == 0;
}

// The names alone: one pass over the folder, the item files kept, then
// sorted with letter case ignored; no Qt, no window.
size_t ReadAndSortNames(const fs::path& folder) {
  struct Keyed {
    std::string key, name;
  };
  std::vector<Keyed> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_type != DT_REG || entry->d_name[0] == '.') continue;
    const size_t length = std::strlen(entry->d_name);
    if (!EndsWithIgnoringCase(entry->d_name, length, ".itm") &&
        !EndsWithIgnoringCase(entry->d_name, length, ".zif")) {
      continue;
    }
    Keyed keyed{entry->d_name, entry->d_name};
    for (char& c : keyed.key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    names.push_back(std::move(keyed));
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  return names.size();
}

struct Row {
  int items = 0, folders = 0, entries = 0;
  double fill = 0, alone = 0, firstFrame = 0, largeIcons = 0, peak = 0, growth = 0;
};

Row Measure(const fs::path& folder, int items) {
  Row row;
  row.items = items;
  row.folders = items / 100;
  row.alone = MedianMs([&] { ReadAndSortNames(folder); });

  int argc = 1;
  char arg0[] = "bench_browser_listing";
  char* argv[] = {arg0, nullptr};
  QApplication app(argc, argv);
  fs::current_path(folder);
  const double before = PeakMiB();
  browser::Form2 browser([](const QString&) {});
  browser.Load();  // lists once, in the list view
  browser.Show();
  QApplication::processEvents();
  row.fill = MedianMs([&] { browser.FillFileList(); });
  row.entries = browser.ListView1.ItemCount();
  // From the start of a listing to the list drawn on the screen.
  row.firstFrame = MedianMs([&] {
    browser.FillFileList();
    browser.ListView1.List()->viewport()->repaint();
  });
  // Large Icons clicked in the list view: two listings, then the icon layout
  // drawn.
  const auto start = Clock::now();
  browser.Toolbar1.ClickButton(1);
  browser.ListView1.List()->viewport()->repaint();
  QApplication::processEvents();
  row.largeIcons = Milliseconds(Clock::now() - start);
  row.peak = PeakMiB();
  row.growth = row.peak - before;
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  bool keep = false;
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--keep") {
      keep = true;
    } else {
      sizes.push_back(std::atoi(argv[i]));
    }
  }
  if (sizes.empty()) sizes = {1000, 10000, 100000};

  std::string pattern = (fs::temp_directory_path() / "bench-browser-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern;
  // The settings file of the window goes there too.
  qputenv("XDG_CONFIG_HOME", (root / "config").c_str());

  std::printf("%10s %8s %9s %16s %19s %6s %18s %17s %13s %15s\n", "item files", "folders",
              "entries", "FillFileList ms", "read+sort alone ms", "ratio", "to first frame ms",
              "Large Icons btn ms", "peak RSS MiB", "RSS growth MiB");
  bool met = true;
  for (const int items : sizes) {
    const fs::path folder = root / ("items-" + std::to_string(items));
    MakeFolder(folder, items);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return 1;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeEnds[0]);
      const Row row = Measure(folder, items);
      if (::write(pipeEnds[1], &row, sizeof row) != sizeof row) _exit(1);
      _exit(0);
    }
    ::close(pipeEnds[1]);
    Row row;
    const bool got = ::read(pipeEnds[0], &row, sizeof row) == sizeof row;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!got) {
      std::printf("%10d  measurement failed\n", items);
      met = false;
      continue;
    }
    const double ratio = row.fill / row.alone;
    std::printf("%10d %8d %9d %16.1f %19.1f %6.2f %18.1f %17.1f %13.1f %15.1f\n", row.items,
                row.folders, row.entries, row.fill, row.alone, ratio, row.firstFrame, row.largeIcons,
                row.peak, row.growth);
    if (items >= 100000) met = met && row.fill < 1000 && ratio < 3;
  }
  std::printf("target (100,000 files under 1 s, within 3x of reading and sorting alone): %s\n",
              met ? "met" : "NOT met");
  if (!keep) {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  } else {
    std::printf("folders kept in %s\n", root.c_str());
  }
  return met ? 0 : 2;
}
