#!/usr/bin/env bash
# The browser lists a drive by its mount path in the path's own letter case,
# the one path that names its folder: a volume mounted at "/media/Data
# Disk" is listed so, and double-clicking the entry lists that folder. The
# session runs in a mount namespace of its own, where a memory file system
# over /media (never listed itself) holds the mount point, so that nothing
# of it is seen outside or left behind; the entries come from inside the
# program, through the desktop probe.
# Usage: drive_entries.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
if [ -z "${DRIVE_ENTRIES_NAMESPACE:-}" ]; then
  exec unshare --mount --propagation private env DRIVE_ENTRIES_NAMESPACE=1 "$0" "$@"
fi
here=$(dirname "$0")
source "$here/../e2e/item_records.sh"
source "$here/../e2e/session.sh"
source "$here/probe/probe.sh"
begin_session "$1" "$2"

mkdir -p "$work/volume/Items" "$work/start"
write_item_file itm "$DEFAULT_RECORD" "$work/volume/Items/axe.itm"
disk="/media/Data Disk"
mount -t tmpfs desktop-session /media
mkdir "$disk"
mount --bind "$work/volume" "$disk"

load_probe
start_editor "$work/start"
keys ctrl+o
browser=$(await_window "^Open - ")
entries=$(await_report Form2.entries)
shot browser-drive-entries
grep -qxF "$disk" "$entries" ||
  fail "no entry '$disk' among the browser's entries: $(tr '\n' '|' <"$entries")"

# The rows of the list view, 20 pixels each from 40 on: "..", then the
# drives (the start folder holds nothing), root first.
row=$(grep -nxF "$disk" "$entries" | cut -d: -f1)
focus "$browser"
xdotool mousemove --window "$browser" 40 $((40 + 20 * (row - 1))) click --repeat 2 1
await_caption "$browser" "Open - $disk"
shot browser-in-drive

close_editor
