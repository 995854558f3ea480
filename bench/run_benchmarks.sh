#!/usr/bin/env bash
# Builds the benchmarks in an optimised tree and prints one table, each
# figure beside its floor measured in the same run:
#
#   | figure | now | floor | ratio | goal |
#
# Start-up is timed from outside, as a whole process, from exec until the
# window is mapped and has answered the window manager's ping; the timer is
# the window manager of a bare Xvfb of its own (bench/start_once.cpp). Peak
# memory is the process's VmHWM once what the first showing set going has
# run. The program and its floor start in turn (program, floor, program,
# floor...), and the table shows the medians. ShowItem is timed inside one process against the same controls
# as plain Qt widgets (bench/show_item_bench.cpp). Not part of the tests:
# the figures depend on the machine, so the load average is printed too.
#
#   bench/run_benchmarks.sh [RUNS]     (starts of each program, at least 11; default 21)
#
# EDITOR_PROGRAM=PATH times another build of the editor against the same floors.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
if [ "$runs" -lt 11 ]; then
  echo "RUNS must be at least 11" >&2
  exit 2
fi
listing_files=${LISTING_FILES:-100000}

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quorvelin-item-editor bench_floor_empty_window \
  bench_floor_label_window bench_start_once bench_show_item bench_browser_listing \
  bench_listing_start bench_window_read_sort >/dev/null
bin=$PWD/build/bench
editor=${EDITOR_PROGRAM:-$PWD/build/editor/quorvelin-item-editor}

# shellcheck source=bench/bare_display.sh
. bench/bare_display.sh
start_bare_display

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# One start of a program: appends "<ms> <MiB>" to the runs of NAME.
#   start NAME [--folder DIR] [--keys KEYS] PROGRAM
start() {
  local name=$1
  shift
  "$bin/bench_start_once" "$@" >>"$work/$name.runs" 2>>"$work/errors" || {
    echo "bench_start_once failed:" >&2
    cat "$work/errors" >&2
    exit 1
  }
}

# Runs the starts given as "NAME|ARGS" in turn, RUNS times, after one
# start of each that is not counted (it brings the libraries into memory).
alternate() {
  local round spec
  for round in $(seq 0 "$runs"); do
    for spec in "$@"; do
      # shellcheck disable=SC2086  # ARGS are words
      start ${spec%%|*} ${spec#*|}
    done
    if [ "$round" -eq 0 ]; then
      for spec in "$@"; do rm -f "$work/${spec%%|*}.runs"; done
    fi
  done
}

# The median of column COLUMN (1: ms, 2: MiB) of the runs of NAME.
median() {
  cut -d' ' -f"$2" "$work/$1.runs" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One row: FIGURE NOW FLOOR-NAME FLOOR UNIT GOAL (a ratio, or empty).
row() {
  awk -v figure="$1" -v now="$2" -v name="$3" -v floor="$4" -v unit="$5" -v goal="$6" 'BEGIN {
    if (floor == "") { printf "| %s | %.1f %s | %s | | |\n", figure, now, unit, name; exit }
    ratio = now / floor
    verdict = goal == "" ? "" : sprintf("<= %.2f, %s", goal, ratio <= goal + 0.005 ? "met" : "not met")
    printf "| %s | %.1f %s | %s: %.1f %s | %.2f | %s |\n", figure, now, unit, name, floor, unit, ratio, verdict
  }'
}

echo "| figure | now | floor | ratio | goal |"
echo "|---|---|---|---|---|"

alternate "editor1|--folder $work/empty $editor" "label|$bin/bench_floor_label_window" \
  "editor2|--folder $work/empty $editor" "empty|$bin/bench_floor_empty_window"
row "start-up, exec to the editor's window mapped and answering (median of $runs)" \
  "$(median editor1 1)" "a QMainWindow holding one QLabel" "$(median label 1)" ms 1.20
row "same, against an empty QMainWindow" \
  "$(median editor2 1)" "an empty QMainWindow" "$(median empty 1)" ms 1.35
row "peak memory at start-up" \
  "$(median editor1 2)" "one-label window" "$(median label 2)" MiB 1.10
row "same, against the empty window" \
  "$(median editor2 2)" "empty window" "$(median empty 2)" MiB 1.20

show_item=$(QT_QPA_PLATFORM=offscreen "$bin/bench_show_item" "$runs" 2>>"$work/errors")
field() { awk -v f="$1" -v c="$2" '$1 == f { print $c }' <<<"$show_item"; }
row "ShowItem (median of $runs batches)" "$(field ShowItem 2)" \
  "the same 53 controls set in plain Qt" "$(field ShowItem 3)" us 1.15
row "open an .itm file and show it" "$(field load-and-show 2)" \
  "the same read, then the plain controls set" "$(field load-and-show 3)" us ""

# --- The browser's listing ---------------------------------------------
# Start-up in a folder of many item files against the same editor in an
# empty folder, and the peak memory once the browser shows them against a
# window that reads and sorts the same names; then Refresh and the view
# switch inside the program.
"$bin/bench_listing_start" "$editor" "$bin/bench_window_read_sort" "$runs" "$listing_files" \
  2>>"$work/errors"
"$bin/bench_browser_listing" "$((runs > 21 ? runs : 21))" "$listing_files" 2>>"$work/errors"

echo
echo "load average (1, 5, 15 min): $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after"
