#!/usr/bin/env bash
# A user opens an item file from the command line, types a new identified
# name and a price, each followed by Tab.
# Usage: edit_item.sh EDITOR SCREENSHOT-FOLDER (run inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/item_records.sh"
source "$here/session.sh"
E2E_EDITOR=$1 E2E_SHOTS=$2
work=$(mktemp -d)
trap 'kill "${EDITOR_PID:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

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

close_editor
