#!/usr/bin/env bash
# A user starts the editor without an item file: it shows the default item,
# and saving it untouched writes exactly the default record.
# Usage: default_item.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/item_records.sh"
source "$here/session.sh"
begin_session "$1" "$2"

start_editor "$work"
await_caption "$EDITOR_WINDOW" "$E2E_TITLE - Name Unidentified"
shot editor-default-item

write_item_file itm "$DEFAULT_RECORD" "$work/expected.itm"
save_as "$work/default.itm" itm
await_file "$work/default.itm" 400
same_bytes "$work/expected.itm" "$work/default.itm"

close_editor
