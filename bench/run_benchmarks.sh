#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree and runs them: start-up and peak
# memory of the editor against a minimal Qt program (on a bare Xvfb display
# of their own), ShowItem and an item's load, then the browser's listing.
# Not part of the tests: the figures depend on the machine.
#   bench/run_benchmarks.sh [RUNS]    (RUNS: starts of each program, default 11)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quorvelin-item-editor bench_minimal_qt_window bench_start \
  bench_show_item bench_browser_listing bench_listing_start bench_window_read_sort >/dev/null

# No window manager: the start-up benchmark is the display's window manager.
fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.05; done
display=":$(cat "$fdfile")"

echo "| figure | measured | yardstick | ratio | target |"
echo "|---|---|---|---|---|"
DISPLAY=$display build/bench/bench_start build/editor/quorvelin-item-editor \
  build/bench/bench_minimal_qt_window "$runs" 100000 2>/dev/null
build/bench/bench_show_item 2>/dev/null
# The listing of a folder of 100,000 item files.
DISPLAY=$display build/bench/bench_listing_start build/editor/quorvelin-item-editor \
  build/bench/bench_window_read_sort "$runs" 100000 2>/dev/null
DISPLAY=$display build/bench/bench_browser_listing "$((runs > 21 ? runs : 21))" 100000 2>/dev/null
