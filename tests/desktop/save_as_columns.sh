#!/usr/bin/env bash
# The Save As dialog opens with the columns of its file list whole: in a
# folder of a sub-folder and an item file, each column (name, size, type,
# date) is as wide as the texts it shows and lies inside the list. The
# widths come from inside the program, through the desktop probe.
# Usage: save_as_columns.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/item_records.sh"
source "$here/../e2e/session.sh"
begin_session "$1" "$2"

mkdir -p "$work/items/A folder"
write_item_file itm "$DEFAULT_RECORD" "$work/items/axe.itm"

# The probe is built beside the tests, in the build that built the editor.
QT_PLUGIN_PATH=$(cd "$(dirname "$E2E_EDITOR")/../tests/desktop/plugins" && pwd)
export QT_PLUGIN_PATH QT_QPA_GENERIC_PLUGINS=desktopprobe
export DESKTOP_PROBE_REPORT=$work/columns.txt

start_editor "$work/items"
keys ctrl+a
dialog=$(await_window "^Save Item As\$")
deadline=$((SECONDS + E2E_WAIT))
until [ -s "$DESKTOP_PROBE_REPORT" ]; do
  [ $SECONDS -lt $deadline ] || fail "the probe reported no columns"
  sleep 0.1
done
shot save-as-dialog
[ "$(wc -l <"$DESKTOP_PROBE_REPORT")" -eq 4 ] ||
  fail "not the four columns: $(cat "$DESKTOP_PROBE_REPORT")"
if grep -v ' whole$' "$DESKTOP_PROBE_REPORT" >&2; then
  fail "columns cut (column, width, needed, right edge, list width) in the dialog"
fi

focus "$dialog"
keys Escape
close_editor
