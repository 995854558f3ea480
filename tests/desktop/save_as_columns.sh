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
source "$here/probe/probe.sh"
begin_session "$1" "$2"

mkdir -p "$work/items/A folder"
write_item_file itm "$DEFAULT_RECORD" "$work/items/axe.itm"

load_probe
start_editor "$work/items"
keys ctrl+a
dialog=$(await_window "^Save Item As\$")
columns=$(await_report file-dialog.columns)
shot save-as-dialog
[ "$(wc -l <"$columns")" -eq 4 ] || fail "not the four columns: $(cat "$columns")"
if grep -v ' whole$' "$columns" >&2; then
  fail "columns cut (column, width, needed, right edge, list width) in the dialog"
fi

focus "$dialog"
keys Escape
close_editor
