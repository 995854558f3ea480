#!/usr/bin/env bash
# A user opens an item file from the command line, types a new identified
# name and a price, each followed by Tab, and saves the item through the
# Save As dialog in both formats: each file must hold exactly the item with
# those two fields changed.
# Usage: edit_and_save_item.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/item_records.sh"
source "$here/session.sh"
begin_session "$1" "$2"

record=$DEFAULT_RECORD
set_byte record $OFFSET_IDENT 01
set_name record $OFFSET_INAME "Old Blade"
set_name record $OFFSET_UNAME "Rusty Thing"
write_item_file itm "$record" "$work/old.itm"

start_editor "$work" "$work/old.itm"
await_caption "$EDITOR_WINDOW" "$E2E_TITLE - Old Blade"
shot editor-with-item

# The identified name has the focus first; the price is nine Tabs on.
retype "Blade of Proof"
await_caption "$EDITOR_WINDOW" "$E2E_TITLE - Blade of Proof"
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab
retype 1234
keys Tab
shot editor-edited

expected=$record
set_name expected $OFFSET_INAME "Blade of Proof"
set_number expected $OFFSET_PRICE 1234
write_item_file itm "$expected" "$work/expected.itm"
write_item_file zif "$expected" "$work/expected.zif"

save_as "$work/saved.itm" itm save-as-dialog-itm
await_file "$work/saved.itm" 400
same_bytes "$work/expected.itm" "$work/saved.itm"

save_as "$work/saved.zif" zif save-as-dialog-zif
await_file "$work/saved.zif" 394
same_bytes "$work/expected.zif" "$work/saved.zif"

close_editor
