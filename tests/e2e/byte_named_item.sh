#!/usr/bin/env bash
# Linux names are bytes: a user opens an item whose name, and whose folder's
# name, are not UTF-8, from the command line. The editor shows it, its folder
# becomes the current one, and Save As with a bare name saves into that very
# folder the record of the file.
# Usage: byte_named_item.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/item_records.sh"
source "$here/session.sh"
begin_session "$1" "$2"

folder="$work/Items"$'\xe9'
item="$folder/bad"$'\xff\xfe'.itm
mkdir "$folder"
record=$DEFAULT_RECORD
set_name record $OFFSET_UNAME "Byte Named"
write_item_file itm "$record" "$item"

start_editor "$work" "$item"
await_caption "$EDITOR_WINDOW" "$E2E_TITLE - Byte Named"
shot editor-byte-named-item

save_as copy.itm itm
await_file "$folder/copy.itm" 400
same_bytes "$item" "$folder/copy.itm"

close_editor
