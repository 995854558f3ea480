#!/usr/bin/env bash
# The browser stands where it was placed, frame included, and writes that
# place back unchanged: at each of three showings, whether the place came
# from the design (no settings file) or from the settings file; and at each
# showing its list fills the window's client area.
# Usage: browser_place.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/session.sh"
begin_session "$1" "$2"
mkdir -p "$work/items"

# The list begins at the client's left edge; its frame line must show at
# the client's right and bottom edges too: neither a strip of the window
# under it nor its edge hidden under the window's frame.
list_fills() {
  local window=$1 picture=$2 x y w h edge
  read -r x y w h < <(client_place "$window")
  shot "$picture"
  edge=$(pixel "$picture" "$x" $((y + h / 2)))
  [ "$(pixel "$picture" $((x + w - 1)) $((y + h / 2)))" = "$edge" ] &&
    [ "$(pixel "$picture" $((x + w / 2)) $((y + h - 1)))" = "$edge" ]
}
expect_list_fills() {
  eventually list_fills "$1" "$2" || fail "the list does not fill the browser's client area: $2.png"
}

# round_trip NAME "TOP LEFT HEIGHT WIDTH": three showings of the browser,
# each closed from its frame, which rewrites the settings file.
round_trip() {
  local name=$1 place=$2 top left height width cycle browser
  read -r top left height width <<<"$place"
  start_editor "$work/items"
  for cycle in 1 2 3; do
    focus "$EDITOR_WINDOW"
    keys ctrl+o
    browser=$(await_window "^Open - ")
    await_outer_place "$browser" "$left $top $width $height"
    expect_list_fills "$browser" "browser-$name-showing-$cycle"
    close_window "$browser"
    [ "$(stored_place)" = "$place" ] ||
      fail "showing $cycle ($name) stored $(stored_place), not $place"
  done
  close_editor
  [ "$(stored_place)" = "$place" ] || fail "closing the editor ($name) stored $(stored_place)"
}

# Without a settings file the design's place: left 1560, top 1470, width
# 4695 and height 5325 twips.
round_trip design "98 104 355 313"

mkdir -p "$(dirname "$XDG_CONFIG_HOME/$PLACE_FILE_NAME")"
printf 'FileWindowTop= 150\r\nFileWindowLeft= 400\r\nFileWindowHeight= 420\r\nFileWindowWidth= 380\r\n' \
  >"$XDG_CONFIG_HOME/$PLACE_FILE_NAME"
round_trip stored "150 400 420 380"
