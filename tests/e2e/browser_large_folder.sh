#!/usr/bin/env bash
# A user starts the editor in a folder of 20,000 item files and opens the
# browser at once (Ctrl+O): the browser, opened while its folder may still be
# being read, comes up with the whole listing and its caption, and one click
# on the first item file opens it into the editor.
# Usage: browser_large_folder.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/item_records.sh"
source "$here/session.sh"
begin_session "$1" "$2"

mkdir -p "$work/many"
seq -f "$work/many/Sword %05g.itm" 1 20000 | xargs -d '\n' touch
axe=$DEFAULT_RECORD
set_name axe $OFFSET_UNAME "First Axe"
write_item_file itm "$axe" "$work/many/Axe.itm"

start_editor "$work/many"
keys ctrl+o
browser=$(await_window "^Open - ")
focus "$browser"
shot browser-large-folder

# The list begins with "..", then the item files in order: Axe.itm first.
click "$browser" 40 60
await_caption "$EDITOR_WINDOW" "$E2E_TITLE - First Axe"
close_editor
