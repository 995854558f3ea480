#!/usr/bin/env bash
# Where the start-up goes, in instructions, for the editor and the two
# start-up floors: each runs under callgrind from exec until its window is
# mapped and has answered the window manager's ping twice (bench_start_once,
# as in the benchmark table), and the table gives the program's total and
# what its main phases cost, each with all it calls. Instruction counts do
# not move with the machine's load, unlike the times of run_benchmarks.sh.
#
#   bench/startup_breakdown.sh        (about a minute)
#
# EDITOR_PROGRAM=PATH measures another build of the editor.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quorvelin-item-editor bench_floor_empty_window \
  bench_floor_label_window bench_start_once >/dev/null
bin=$PWD/build/bench
editor=${EDITOR_PROGRAM:-$PWD/build/editor/quorvelin-item-editor}

# shellcheck source=bench/bare_display.sh
. bench/bare_display.sh
start_bare_display

# Each phase: its name, then the function whose inclusive cost it is (as
# callgrind_annotate prints it, file part left out).
phases=(
  "process start and dynamic linking|_dl_start"
  "QApplication set-up (X connection, plugins)|QApplication::QApplication(int&, char**, int)"
  "font set-up (fontconfig, font database)|QFontDatabasePrivate::ensureFontDatabase()"
  "editor window built (controls, menus, pictures; fonts included)|editor::Form1::Form1(QString)"
  "  text boxes|platform::TextBox::TextBox(platform::Form&, QString const&, bool)"
  "  lists|platform::ComboBox::ComboBox(platform::Form&, QString const&, platform::ComboBox::Style)"
  "  list entries|platform::ComboBox::AddItems(QList<QString> const&)"
  "  labels|editor::Form1::BuildLabels()"
  "  menus (first text measured)|platform::Menu::Menu(platform::Form&, QString const&, QString const&)"
  "  toolbar|editor::Form1::BuildToolbar()"
  "pictures decoded|QImageReader::read()"
  "record shown (ShowItem)|editor::Form1::ShowItem()"
  "window shown (polish, X window; the floors set up their fonts here)|QWidget::show()"
  "unseen browser built at the first resize|editor::Form1::Resize()"
  "accessibility interfaces Qt builds per widget|QAccessible::queryAccessibleInterface(QObject*)"
  "first paint|QWidgetRepaintManager::paintAndFlush()"
)

# Inclusive cost of FUNCTION in the callgrind output FILE, 0 when absent.
cost() {
  awk -v f="$2" '{
    line = $0
    sub(/^ *[0-9,]+ \([^)]*\)  /, "", line)
    sub(/ \[[^]]*\]$/, "", line)
    sub(/^[^:]*:/, "", line)
    if (line == f) { v = $1; gsub(",", "", v); if (v + 0 > best + 0) best = v + 0 }
  } END { print best + 0 }' "$1"
}

declare -A report
for spec in "editor|--folder $work/empty $editor" "label|$bin/bench_floor_label_window" \
            "empty|$bin/bench_floor_empty_window"; do
  name=${spec%%|*}
  # shellcheck disable=SC2086  # the arguments are words
  "$bin/bench_start_once" ${spec#*|} >/dev/null 2>&1 || true  # brings the libraries in
  args=(${spec#*|})
  program=${args[-1]}
  unset 'args[-1]'
  "$bin/bench_start_once" "${args[@]}" "$(command -v valgrind)" --tool=callgrind \
    --callgrind-out-file="$work/$name.out" "$program" >/dev/null 2>>"$work/errors"
  callgrind_annotate --inclusive=yes --threshold=100 "$work/$name.out" >"$work/$name.txt" 2>/dev/null
  report[$name]=$work/$name.txt
done

million() { awk -v v="$1" 'BEGIN { printf "%.1f", v / 1e6 }'; }
total() { awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1; exit }' "$1"; }

echo "| instructions (millions), exec to idle | editor | one-label window | empty window |"
echo "|---|---|---|---|"
echo "| total | $(million "$(total "${report[editor]}")") | $(million "$(total "${report[label]}")") | $(million "$(total "${report[empty]}")") |"
for phase in "${phases[@]}"; do
  echo "| ${phase%%|*} | $(million "$(cost "${report[editor]}" "${phase#*|}")") |" \
    "$(million "$(cost "${report[label]}" "${phase#*|}")") | $(million "$(cost "${report[empty]}" "${phase#*|}")") |"
done
