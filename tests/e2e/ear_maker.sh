#!/usr/bin/env bash
# A user makes an ear from the Create menu's shortcut: name, class and level
# typed and chosen from the keyboard, "Create Ear" pressed; the editor then
# holds the ear, and saving it writes exactly the ear's record.
# Usage: ear_maker.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/item_records.sh"
source "$here/session.sh"
begin_session "$1" "$2"

start_editor "$work"
keys ctrl+e
maker=$(await_window "^Create Ear\$")
focus "$maker"
shot ear-maker

# The name box has the focus; Tab reaches the chosen class (Warror), whose
# arrow keys move the choice; Tab again reaches the level, then the button.
type_text "Bob"
keys Tab Right Right Tab
retype 5
keys Tab
shot ear-maker-filled
keys space
await_caption "$EDITOR_WINDOW" "$E2E_TITLE - Ear of Bob"
shot editor-with-ear

# Bob, Sorcerer, level 5: every byte that is not set here is 00.
ear=$(printf '%0736d' 0)
set_byte ear 3 62
set_byte ear 4 6F
set_byte ear 5 42
set_name ear $OFFSET_UNAME "Ear of Bob"
set_name ear $OFFSET_INAME "Heart"
set_byte ear 189 07
set_byte ear 190 05
set_byte ear 192 13
set_byte ear $OFFSET_PRICE 05
set_byte ear 220 2B
set_byte ear 332 FF
set_byte ear 333 FF
set_byte ear 356 01
set_byte ear 360 17
write_item_file zif "$ear" "$work/expected.zif"

save_as "$work/ear.zif" zif
await_file "$work/ear.zif" 394
same_bytes "$work/expected.zif" "$work/ear.zif"

close_editor
