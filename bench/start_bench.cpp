// Start-up and peak memory of the real editor against a minimal Qt program
// that shows one empty window: from creating the process to its window shown
// and idle, and the peak resident memory at that moment. The editor starts
// once in an empty folder and once in a folder of item files, which its
// browser lists while the editor starts; there the browser is then opened
// (Ctrl+O, typed through xdotool) and the peak taken once it is shown and
// idle. Runs of the programs take turns so that all see the same machine.
//
//   bench_start EDITOR MINIMAL-QT-PROGRAM [RUNS] [FILES]   (on a bare X display)

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_table.h"
#include "bench/shown_and_idle.h"

namespace {

namespace fs = std::filesystem;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// VmHWM, the most memory the process has held resident, in MiB.
double PeakResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

void MakeItemFolder(const fs::path& folder, int files) {
  fs::create_directories(folder);
  char name[32];
  for (int i = 0; i < files; ++i) {
    std::snprintf(name, sizeof name, "Item %06d.itm", i);
    const int fd = ::open((folder / name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
}

struct Program {
  std::string path;
  fs::path folder;
  bool opensBrowser = false;
  std::vector<double> ms = {}, mib = {};
};

// Ctrl+O as a user types it, into the editor's window.
void OpenBrowser(bench::DisplayWatch& watch, xcb_window_t editor) {
  const std::string command =
      "xdotool windowfocus --sync " + std::to_string(editor) + " key ctrl+o";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool failed");
  watch.AwaitShownAndIdle();
}

void StartOnce(bench::DisplayWatch& watch, Program& program) {
  const bench::StartedProgram started = watch.Start({program.path}, program.folder);
  program.ms.push_back(started.seconds_to_idle * 1000);
  if (program.opensBrowser) OpenBrowser(watch, started.window);
  program.mib.push_back(PeakResidentMiB(started.pid));
  bench::DisplayWatch::Stop(started.pid);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s EDITOR MINIMAL-QT-PROGRAM [RUNS] [FILES]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 11;
  const int files = argc > 4 ? std::max(1, std::atoi(argv[4])) : 100000;

  std::string pattern = (fs::temp_directory_path() / "bench-start-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  const fs::path root = pattern;
  ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  fs::create_directories(root / "empty");
  MakeItemFolder(root / "items", files);

  Program editor{fs::absolute(argv[1]), root / "empty"};
  Program editorWithItems{editor.path, root / "items", true};
  Program minimal{fs::absolute(argv[2]), root / "empty"};
  std::vector<Program*> programs{&editor, &editorWithItems, &minimal};

  int status = 0;
  try {
    bench::DisplayWatch watch;
    // One start of each first, so that all read their libraries from memory.
    for (Program* p : programs) StartOnce(watch, *p);
    for (Program* p : programs) {
      p->ms.clear();
      p->mib.clear();
    }
    for (int i = 0; i < runs; ++i) {
      for (Program* p : programs) StartOnce(watch, *p);
    }
    const std::string files_text = std::to_string(files);
    const std::string median = " (median of " + std::to_string(runs) + ")";
    bench::PrintRow("start-up to shown and idle, editor / minimal Qt window" + median,
                    Median(editor.ms), Median(minimal.ms), "ms", "within 1.5x");
    bench::PrintRow("start-up, editor in a folder of " + files_text + " item files / minimal",
                    Median(editorWithItems.ms), Median(minimal.ms), "ms");
    bench::PrintRow("peak memory, editor / minimal Qt window", Median(editor.mib),
                    Median(minimal.mib), "MiB");
    bench::PrintRow("peak memory, editor with the browser shown, listing " + files_text +
                        " files / minimal",
                    Median(editorWithItems.mib), Median(minimal.mib), "MiB");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_start: %s\n", e.what());
    status = 1;
  }
  fs::remove_all(root);
  return status;
}
