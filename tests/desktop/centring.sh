#!/usr/bin/env bash
# The windows that centre themselves when they load stand in the middle of
# the screen with the frame the window manager drew around them: the
# editor, a reference window and the ear maker.
# Usage: centring.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/session.sh"
begin_session "$1" "$2"

read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print w, h}')
slack=1  # pixels: the halves are taken in whole twips

# expect_centred NAME WINDOW
expect_centred() {
  local left top width height
  read -r left top width height < <(outer_place "$2")
  local want_left=$(((screen_w - width) / 2)) want_top=$(((screen_h - height) / 2))
  shot "centred-$1"
  if [ $((left - want_left)) -gt $slack ] || [ $((want_left - left)) -gt $slack ] ||
    [ $((top - want_top)) -gt $slack ] || [ $((want_top - top)) -gt $slack ]; then
    fail "$1 stands at $left, $top ($width x $height with its frame), not at $want_left, $want_top"
  fi
}

start_editor "$work"
expect_centred editor "$EDITOR_WINDOW"

click_editor_control 5580 3645 375 285  # the "?" beside the prefix box
prefix=$(await_window "^$E2E_TITLE - Prefix\$")
expect_centred prefix-window "$prefix"
close_window "$prefix"

focus "$EDITOR_WINDOW"
keys ctrl+e
maker=$(await_window "^Create Ear\$")
expect_centred ear-maker "$maker"
close_window "$maker"

close_editor
