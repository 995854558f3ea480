// The editor's start-up and peak memory in a folder of many item files,
// timed from outside: from creating the process to its window mapped and
// answering the window manager's ping (the watch is the display's window
// manager, so run it on a bare X display of its own).
//  - start-up in the large folder against the same start-up in an empty one;
//  - peak memory once the browser is opened there (Ctrl+O, typed through
//    xdotool) and shown with its listing, against a window that reads and
//    sorts the same names.
// The runs of each pair take turns, so that both see the same machine.
//
//   bench_listing_start EDITOR WINDOW-READ-SORT [RUNS] [FILES]

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/item_folder.h"
#include "bench/shown_and_idle.h"

namespace {

namespace fs = std::filesystem;

// The middle value (the upper of the two middle ones for an even count).
double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Ends the program and gives the most memory it held resident, in MiB.
double StopForPeakMiB(pid_t pid) {
  ::kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("the program was lost");
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

double StartMs(bench::DisplayWatch& watch, const std::string& program, const fs::path& folder) {
  const bench::StartedProgram started = watch.Start({program}, folder);
  bench::DisplayWatch::Stop(started.pid);
  return started.seconds_to_idle * 1000;
}

// Ctrl+O as a user types it, into the editor's window, then the peak once
// the browser is shown and idle.
double PeakWithBrowserMiB(bench::DisplayWatch& watch, const std::string& editor,
                          const fs::path& folder) {
  const bench::StartedProgram started = watch.Start({editor}, folder);
  const std::string command =
      "xdotool windowfocus --sync " + std::to_string(started.window) + " key ctrl+o";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool failed");
  watch.AwaitShownAndIdle();
  return StopForPeakMiB(started.pid);
}

double PeakMiB(bench::DisplayWatch& watch, const std::string& program, const fs::path& folder) {
  return StopForPeakMiB(watch.Start({program}, folder).pid);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s EDITOR WINDOW-READ-SORT [RUNS] [FILES]\n", argv[0]);
    return 2;
  }
  const std::string editor = fs::absolute(argv[1]), floorProgram = fs::absolute(argv[2]);
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;
  const int files = argc > 4 ? std::max(1, std::atoi(argv[4])) : 100000;

  std::string pattern = (fs::temp_directory_path() / "bench-listing-start-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern;
  ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  const fs::path empty = root / "empty", items = root / "items";
  fs::create_directories(empty);
  bench::MakeItemFolder(items, files);

  int status = 0;
  try {
    bench::DisplayWatch watch;
    // One run of each first, so that all read their libraries and the
    // folder from memory.
    StartMs(watch, editor, empty);
    StartMs(watch, editor, items);
    PeakMiB(watch, floorProgram, items);
    std::vector<double> emptyMs, itemsMs, editorMiB, floorMiB;
    for (int i = 0; i < runs; ++i) {
      emptyMs.push_back(StartMs(watch, editor, empty));
      itemsMs.push_back(StartMs(watch, editor, items));
    }
    for (int i = 0; i < runs; ++i) {
      editorMiB.push_back(PeakWithBrowserMiB(watch, editor, items));
      floorMiB.push_back(PeakMiB(watch, floorProgram, items));
    }
    const std::string count = std::to_string(files);
    bench::PrintRow("start-up in a folder of " + count + " item files / in an empty folder",
                    Median(itemsMs), Median(emptyMs), "ms", "<= 1.15");
    bench::PrintRow("peak memory with " + count + " files listed / window + read-and-sort",
                    Median(editorMiB), Median(floorMiB), "MiB", "<= 1.25");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_listing_start: %s\n", e.what());
    status = 1;
  }
  fs::remove_all(root);
  return status;
}
