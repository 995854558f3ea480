#!/usr/bin/env bash
# A browser maximised from its title bar and then closed, by its own frame
# or with the editor, stores its normal place, not the screen's; shown
# again, it stands there.
# Usage: maximised_browser.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/session.sh"
begin_session "$1" "$2"
mkdir -p "$work/items"

design="98 104 355 313"  # top left height width, as stored
design_outer="104 98 313 355"  # left top width height, as on the screen

open_maximised() {
  focus "$EDITOR_WINDOW"
  keys ctrl+o
  browser=$(await_window "^Open - ")
  await_outer_place "$browser" "$design_outer"
  toggle_maximised_by_caption "$browser"
  shot "browser-maximised-$1"
}

start_editor "$work/items"
open_maximised closed-by-its-frame
close_window "$browser"
[ "$(stored_place)" = "$design" ] || fail "closing the maximised browser stored $(stored_place)"

focus "$EDITOR_WINDOW"
keys ctrl+o
browser=$(await_window "^Open - ")
await_outer_place "$browser" "$design_outer"
! is_maximised "$browser" || fail "the browser came back maximised"
close_window "$browser"

open_maximised closed-with-the-editor
close_editor
[ "$(stored_place)" = "$design" ] || fail "closing the editor over a maximised browser stored $(stored_place)"
