#!/usr/bin/env bash
# Keys held with Alt type nothing into a box, from the X keyboard: in a name
# box, the STR box under Req and the price box, Alt with letters and signs
# between typed characters leaves only those characters; Alt+F, Alt+C and
# Alt+? still open their menus from inside the boxes. The saved item holds
# exactly the typed values.
# Usage: alt_keys_in_boxes.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/item_records.sh"
source "$here/../e2e/session.sh"
begin_session "$1" "$2"

OFFSET_REQSTR=352

start_editor "$work"

# The unidentified name, which the caption shows.
click_editor_control 1440 1155 3015 285
retype "Ab"
keys alt+z alt+b
type_text "c"
await_caption "$EDITOR_WINDOW" "$E2E_TITLE - Abc"
keys alt+f
settle "$EDITOR_WINDOW"
shot file-menu-from-name-box
keys o
browser=$(await_window "^Open - ")
close_window "$browser"
focus "$EDITOR_WINDOW"

# The STR box under Req: 1, Alt+B, Alt+-, Alt+., Alt+Z, 2.
click_editor_control 5985 690 495 285
retype 1
keys alt+b alt+minus alt+period alt+z
type_text 2
keys alt+c e
ear=$(await_window "^Create Ear\$")
close_window "$ear"
focus "$EDITOR_WINDOW"

# The price box: 5, Alt+X, Alt+Y, 7.
click_editor_control 960 2430 855 285
retype 5
keys alt+x alt+y
type_text 7
shot boxes-typed-with-alt
keys alt+question a
about=$(await_window "^About $E2E_TITLE\$")
focus "$about"
keys Return
focus "$EDITOR_WINDOW"
keys Tab

expected=$DEFAULT_RECORD
set_name expected $OFFSET_UNAME "Abc"
set_byte expected $OFFSET_REQSTR 0C
set_number expected $OFFSET_PRICE 57
write_item_file itm "$expected" "$work/expected.itm"
save_as "$work/typed.itm" itm
await_file "$work/typed.itm" 400
same_bytes "$work/expected.itm" "$work/typed.itm"

close_editor
