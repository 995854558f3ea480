// Starts one program on a bare X display, acting as its window manager, and
// prints how long it took from exec until its window was mapped and had
// answered the window manager's ping, and the process's peak resident
// memory over its start-up: read once what the first showing set going
// (its first paint, work deferred past it) has had time to run.
// bench/run_benchmarks.sh runs it for each program in turn and takes the
// medians.
//
//   bench_start_once [--folder DIR] [--keys KEYS] PROGRAM [ARG...]
//
// --folder: the folder the program starts in (default: the current one).
// --keys: once the window answers, type KEYS into it (xdotool's key names,
//   e.g. ctrl+o) and wait for the next window that opens to answer too; the
//   peak memory is then read after that window. The time stays the first
//   window's.
// Prints one line: "<milliseconds> <peak MiB>".

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/shown_and_idle.h"

namespace {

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
  throw std::runtime_error("no VmHWM for the started program");
}

void TypeKeys(bench::DisplayWatch& watch, xcb_window_t window, const std::string& keys) {
  const std::string command =
      "xdotool windowfocus --sync " + std::to_string(window) + " key " + keys;
  if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool failed");
  watch.AwaitShownAndIdle();
}

// Read at once, the peak depended on how far the program had got with
// what its first showing queued; after a pause and one more answer it has
// run all of it.
void Settle(bench::DisplayWatch& watch, xcb_window_t window) {
  ::usleep(300 * 1000);
  watch.AwaitIdle(window);
}

int Usage(const char* self) {
  std::fprintf(stderr, "usage: %s [--folder DIR] [--keys KEYS] PROGRAM [ARG...]\n", self);
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string folder = ".";
  std::string keys;
  int first = 1;
  for (; first + 1 < argc && argv[first][0] == '-'; first += 2) {
    if (std::strcmp(argv[first], "--folder") == 0) {
      folder = argv[first + 1];
    } else if (std::strcmp(argv[first], "--keys") == 0) {
      keys = argv[first + 1];
    } else {
      return Usage(argv[0]);
    }
  }
  if (first >= argc || argv[first][0] != '/') return Usage(argv[0]);
  const std::vector<std::string> program(argv + first, argv + argc);

  try {
    bench::DisplayWatch watch;
    const bench::StartedProgram started = watch.Start(program, folder);
    if (!keys.empty()) TypeKeys(watch, started.window, keys);
    Settle(watch, started.window);
    const double mib = PeakResidentMiB(started.pid);
    bench::DisplayWatch::Stop(started.pid);
    std::printf("%.3f %.2f\n", started.seconds_to_idle * 1000, mib);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_start_once: %s\n", e.what());
    return 1;
  }
  return 0;
}
