#!/usr/bin/env bash
# Whatever ZOLV.ini holds (no size, a huge size, a place far above and left
# of the screen or far below and right of it), the browser opens on the
# screen: no larger than the screen, no smaller than a usable window, with
# its title bar on the screen and a grip of it in reach. Closing the editor
# unchanged stores the place the browser was shown at.
# Usage: browser_place_bounds.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/session.sh"
begin_session "$1" "$2"

place_file=$XDG_CONFIG_HOME/quorvelin-item-editor/ZOLV.ini
least_width=200 least_height=150 grip=150

# The screen's part that windows may take, less the window manager's panels:
# "left top width height" in pixels.
work_area() {
  xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d , | cut -d' ' -f1-4
}

# shown_place WINDOW: "left top width height" of the window in pixels, the
# frame that the window manager adds included, then its client's width and
# height and the height of its title bar.
shown_place() {
  local info extents l=0 r=0 t=0 b=0 x y w h
  info=$(xwininfo -id "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
  [ -z "$extents" ] || read -r l r t b <<<"$extents"
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) "$w" "$h" "$t"
}

stored() { sed -n "s/^$1= *//p" "$place_file" | tr -d '\r'; }

check_case() {
  local name=$1 file=$2
  mkdir -p "$(dirname "$place_file")"
  printf '%b' "$file" >"$place_file"
  start_editor "$work"
  keys ctrl+o
  local browser
  browser=$(await_window "^Open - ")
  settle "$browser"  # the program's place, once it knows its frame, and the window manager's
  shot "browser-place-$name"
  local area_left area_top area_width area_height
  read -r area_left area_top area_width area_height <<<"$(work_area)"
  local left top width height client_width client_height title_bar
  read -r left top width height client_width client_height title_bar <<<"$(shown_place "$browser")"
  echo "$name: shown at $left,$top, $width x $height (client $client_width x $client_height)" \
       "in $area_width x $area_height at $area_left,$area_top"

  [ "$client_width" -le "$area_width" ] && [ "$client_height" -le "$area_height" ] ||
    fail "$name: the browser is larger than the screen"
  [ "$width" -ge $least_width ] && [ "$height" -ge $least_height ] ||
    fail "$name: the browser is smaller than a usable window"
  [ "$top" -ge "$area_top" ] && [ $((top + title_bar)) -le $((area_top + area_height)) ] ||
    fail "$name: the title bar is off the screen"
  local area_right=$((area_left + area_width))
  local on_left=$((left > area_left ? left : area_left))
  local on_right=$((left + width < area_right ? left + width : area_right))
  [ $((on_right - on_left)) -ge $grip ] || fail "$name: too little of the title bar is on the screen"

  # A window manager may hold a browser as large as the screen maximised
  # (xfwm4 does); it stores its normal place, the one shown once restored.
  if window_states "$browser" | grep -q MAXIMIZED; then
    toggle_maximised_by_caption "$browser"
    settle "$browser"
    read -r left top width height client_width client_height title_bar <<<"$(shown_place "$browser")"
  fi

  close_editor
  [ "$(stored FileWindowLeft) $(stored FileWindowTop) $(stored FileWindowWidth) $(stored FileWindowHeight)" = \
    "$left $top $width $height" ] ||
    fail "$name: stored $(tr -d '\r' <"$place_file" | tr '\n' ' '), not the place shown"
}

check_case no-size 'FileWindowHeight= 0\r\nFileWindowWidth= 0\r\n'
check_case huge-size 'FileWindowTop= 10\r\nFileWindowLeft= 10\r\nFileWindowHeight= 1000000\r\nFileWindowWidth= 1000000\r\n'
check_case far-above-left 'FileWindowTop=-100000\r\nFileWindowLeft=-100000\r\n'
check_case far-below-right 'FileWindowTop= 5000\r\nFileWindowLeft= 9000\r\n'
