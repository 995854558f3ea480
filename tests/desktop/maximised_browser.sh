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

is_maximised() { window_states "$1" | grep -q MAXIMIZED_VERT; }

# Double-clicking the caption maximises under both window managers.
maximise() {
  local browser=$1 deadline=$((SECONDS + E2E_WAIT)) x y w h l r t b
  read -r x y w h < <(client_place "$browser")
  read -r l r t b < <(frame_extents "$browser")
  until is_maximised "$browser"; do
    [ $SECONDS -lt $deadline ] || fail "the browser was not maximised"
    xdotool mousemove --window "$browser" $((w / 2)) $((-t / 2)) click --repeat 2 --delay 80 1
    sleep 0.5
  done
}

open_maximised() {
  focus "$EDITOR_WINDOW"
  keys ctrl+o
  browser=$(await_window "^Open - ")
  await_outer_place "$browser" "$design_outer"
  maximise "$browser"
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
