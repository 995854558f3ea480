#!/usr/bin/env bash
# A user opens the browser (Ctrl+O) in a folder of items, looks at it in each
# of its views and opens an item with one click: the editor then holds that
# item, and saving it writes the very record of the file. Closing the editor
# stores the browser's place in the settings file.
# Usage: browser_open.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/item_records.sh"
source "$here/session.sh"
begin_session "$1" "$2"

mkdir -p "$work/items/sub" "$work/out"
axe=$DEFAULT_RECORD
set_name axe $OFFSET_UNAME "Browsed Axe"
set_number axe $OFFSET_PRICE 777
write_item_file itm "$axe" "$work/items/axe.itm"
ring=$DEFAULT_RECORD
set_name ring $OFFSET_UNAME "Zif Ring"
write_item_file zif "$ring" "$work/items/ring.zif"

start_editor "$work/items"
keys ctrl+o
browser=$(await_window "^Open - ")
focus "$browser"
shot browser-list

# Places within the browser window, in pixels: its toolbar buttons (the
# views first) and the rows of its list, which begins with "..", then the
# sub-folder, then the item files in order.
toolbar_y=12
large_icons_x=11 small_icons_x=34 list_x=57
row_y() { echo $((40 + 20 * $1)); }

click "$browser" $large_icons_x $toolbar_y
settle "$browser"
shot browser-large-icons
click "$browser" $small_icons_x $toolbar_y
settle "$browser"
shot browser-small-icons
click "$browser" $list_x $toolbar_y
settle "$browser"

click "$browser" 40 "$(row_y 2)"
await_caption "$EDITOR_WINDOW" "$E2E_TITLE - Browsed Axe"
shot editor-opened-from-browser

focus "$EDITOR_WINDOW"
save_as "$work/out/axe-again.itm" itm
await_file "$work/out/axe-again.itm" 400
same_bytes "$work/items/axe.itm" "$work/out/axe-again.itm"

close_editor
place=$XDG_CONFIG_HOME/quorvelin-item-editor/ZOLV.ini
[ -f "$place" ] || fail "the browser's place was not stored in $place"
grep -q '^FileWindowTop=' "$place" || fail "$place does not hold the place: $(cat "$place")"
