# Drives the real editor as a user does, on the display with_display.sh set
# up: real key strokes and clicks through xdotool, screenshots of the whole
# screen. Sourced by the end-to-end tests, which call begin_session first.

E2E_TITLE="Quorvelin's Item Editor"
E2E_WAIT=30  # seconds; generous, as the sanitizer build is slow to start

# Every session: the editor and the screenshot folder from its arguments, a
# work folder of its own (with its own settings), removed with the editor at
# the end.
begin_session() {
  E2E_EDITOR=$1 E2E_SHOTS=$2
  work=$(mktemp -d)
  trap 'kill "${EDITOR_PID:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
  export XDG_CONFIG_HOME="$work/config"
  # Built beside the tests, by the build that built the editor.
  E2E_ROUND_TRIP=$(dirname "$E2E_EDITOR")/../tests/desktop/wm_round_trip
  [ -x "$E2E_ROUND_TRIP" ] || fail "no wm_round_trip built beside $E2E_EDITOR"
}

fail() {
  echo "FAIL: $*" >&2
  describe_editor >&2
  shot "failed-$(basename "$0" .sh)"
  exit 1
}

# What a failure report says of the editor: whether it still runs, and how
# its window stands.
describe_editor() {
  [ -n "${EDITOR_PID:-}" ] || return 0
  if ! kill -0 "$EDITOR_PID" 2>/dev/null; then
    echo "the editor has ended"
  elif [ -n "${EDITOR_WINDOW:-}" ]; then
    echo "the editor runs; its window $EDITOR_WINDOW:" \
      "$(xwininfo -id "$EDITOR_WINDOW" 2>&1 | grep -E 'Map State|error' | tr -s ' ')," \
      "states: $(window_states "$EDITOR_WINDOW" 2>/dev/null | tr '\n' ' ')"
  fi
}

shot() {
  mkdir -p "$E2E_SHOTS"
  import -window root "$E2E_SHOTS/$1.png"
}

# await_window NAME-PATTERN: the id of the first visible window so named.
# Searched again and again rather than with xdotool's --sync: xdotool gives
# up on a window that goes while it walks the tree, as the program's own
# unseen windows do at start-up.
named_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
await_window() {
  local id='' deadline=$((SECONDS + E2E_WAIT))
  until id=$(named_window "$1") && [ -n "$id" ]; do
    [ $SECONDS -lt $deadline ] || fail "no window named like '$1'"
    sleep 0.1
  done
  echo "$id"
}

# settle [WINDOW]: until the window manager has handled every event that
# reached it before, such as a click it holds back until it has decided on
# focus (the keys typed next would overtake it), a minimise or a double
# click on a caption; given a window, first until its program has handled
# every event before (a key, a frame it learned, a place it mended then).
settle() {
  ROUND_TRIP_WAIT=$E2E_WAIT "$E2E_ROUND_TRIP" "$@" ||
    fail "the display did not settle${1:+ for window $1}"
}

# eventually COMMAND...: runs the command until it succeeds, for at most
# E2E_WAIT seconds; false if it never did.
eventually() {
  local deadline=$((SECONDS + E2E_WAIT))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# await_caption WINDOW CAPTION
has_caption() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]; }
await_caption() {
  eventually has_caption "$1" "$2" || fail "caption is '$(xdotool getwindowname "$1")', not '$2'"
}

# await_file PATH BYTES: the file exists with that many bytes.
await_file() {
  local deadline=$((SECONDS + E2E_WAIT))
  until [ -f "$1" ] && [ "$(stat -c %s "$1")" -eq "$2" ]; do
    [ $SECONDS -lt $deadline ] || fail "no file $1 of $2 bytes"
    sleep 0.1
  done
}

# start_editor FOLDER [ARGUMENT...]: starts the editor in that folder and
# waits for its window, sets EDITOR_PID and EDITOR_WINDOW.
start_editor() {
  local folder=$1
  shift
  (cd "$folder" && exec "$E2E_EDITOR" "$@") &
  EDITOR_PID=$!
  EDITOR_WINDOW=$(await_window "^$E2E_TITLE")
  focus "$EDITOR_WINDOW"
}

# focus WINDOW: raised, activated and holding the keyboard focus, so that
# the next key strokes reach it rather than the window that had them.
focus() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  local deadline=$((SECONDS + E2E_WAIT))
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
    [ $SECONDS -lt $deadline ] || fail "window $1 never took the focus"
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    sleep 0.1
  done
}

# close_by_frame WINDOW STILL-OPEN-TEST: Alt+F4, the window manager's close,
# until the test says the window is gone. The window manager passes the
# stroke on as a request to close, which the program handles in turn; still
# open once both have handled all they had, the stroke was lost while the
# focus moved, and is sent again.
close_by_frame() {
  local window=$1 deadline=$((SECONDS + E2E_WAIT))
  shift
  while "$@"; do
    [ $SECONDS -lt $deadline ] || fail "window $window did not close"
    focus "$window"
    keys alt+F4
    settle
    settle "$window"
  done
}

is_shown() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
is_gone() { ! is_shown "$1"; }

# Closes the editor from its window frame as a user would and checks that
# the program ends by itself, successfully.
close_editor() {
  close_by_frame "$EDITOR_WINDOW" is_shown "$EDITOR_WINDOW"
  local status=0
  wait "$EDITOR_PID" || status=$?
  [ "$status" -eq 0 ] || fail "the editor ended with status $status"
}

# close_window WINDOW: from its frame, as a user closes a dialog.
close_window() { close_by_frame "$1" is_shown "$1"; }

# click WINDOW X Y: a left click at a point of the window, in pixels, that
# has reached the window before the next key stroke.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  settle
}

# toggle_maximised_by_caption WINDOW: a double click on the title bar, as
# under both window managers, until the window's maximised state changed;
# a double click whose halves come too far apart is two clicks.
is_maximised() { window_states "$1" | grep -q MAXIMIZED_VERT; }
maximised_state() { if is_maximised "$1"; then echo maximised; else echo normal; fi; }
toggle_maximised_by_caption() {
  local window=$1 was deadline=$((SECONDS + E2E_WAIT)) x y w h l r t b
  was=$(maximised_state "$window")
  read -r x y w h < <(client_place "$window")
  read -r l r t b < <(frame_extents "$window")
  while [ "$(maximised_state "$window")" = "$was" ]; do
    [ $SECONDS -lt $deadline ] || fail "double clicks on its caption left window $window $was"
    xdotool mousemove --window "$window" $((w / 2)) $((-t / 2)) click --repeat 2 --delay 80 1
    settle
  done
}

# The editor window's client area as designed, in twips, without the menu
# bar that Qt puts inside the window.
EDITOR_CLIENT_HEIGHT_TWIPS=5370

# click_editor_control LEFT TOP WIDTH HEIGHT: the middle of a control of the
# editor, its place in twips as the window was designed.
click_editor_control() {
  local height menu
  height=$(xwininfo -id "$EDITOR_WINDOW" | sed -n 's/^ *Height: *//p')
  menu=$((height - EDITOR_CLIENT_HEIGHT_TWIPS / 15))
  click "$EDITOR_WINDOW" $((($1 + $3 / 2) / 15)) $((menu + ($2 + $4 / 2) / 15))
}

# save_as PATH itm|zif [SCREENSHOT]: Save As from the keyboard (Ctrl+A),
# the file type chosen in the list (the dialog remembers the last one), then
# the path typed over the suggested name, then Save. The type comes first:
# the path box lists its completions once the folder has been read, which
# may be after Tab has left it, and the keys meant for the type list would
# then go to the path box.
save_as() {
  # Ctrl+A is the editor's; after a window closed, the window manager gives
  # the focus back when it gets to it.
  focus "$EDITOR_WINDOW"
  keys ctrl+a
  local dialog
  dialog=$(await_window "^Save Item As\$")
  focus "$dialog"
  keys Tab
  case $2 in
    itm) keys Home ;;
    zif) keys End ;;
  esac
  keys shift+Tab ctrl+a
  type_text "$1"
  [ -z "${3:-}" ] || shot "$3"
  keys Return
}

# same_bytes EXPECTED ACTUAL: byte for byte, else the differing bytes.
same_bytes() {
  cmp -s "$1" "$2" && return 0
  echo "bytes that differ (offset, expected, saved, octal):" >&2
  cmp -l "$1" "$2" | head -n 20 >&2 || true
  fail "$2 is not as expected"
}

keys() { xdotool key --clearmodifiers --delay 40 "$@"; }
type_text() { xdotool type --clearmodifiers --delay 40 "$1"; }

# The text box that has the focus now holds text: its old text selected
# from its end, then typed over.
retype() {
  keys End shift+Home
  type_text "$1"
}

# Places on the screen, in pixels, as the window manager holds them.

# client_place WINDOW: left top width height of the window's client area.
client_place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# frame_extents WINDOW: left right top bottom of the frame around it.
frame_extents() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
  echo "${extents:-0 0 0 0}"
}

# outer_place WINDOW: left top width height, frame included.
outer_place() {
  local x y w h l r t b
  read -r x y w h < <(client_place "$1")
  read -r l r t b < <(frame_extents "$1")
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# await_outer_place WINDOW "LEFT TOP WIDTH HEIGHT"
stands_at() { [ "$(outer_place "$1")" = "$2" ]; }
await_outer_place() {
  eventually stands_at "$1" "$2" || fail "window $1 stands at $(outer_place "$1"), not at $2"
}

# window_states WINDOW: the window manager's states of it, one a line.
window_states() { xprop -id "$1" _NET_WM_STATE | sed -n 's/.*= *//p' | tr ', ' '\n\n' | grep .; }

# pixel SCREENSHOT X Y: the colour at a point of a screenshot taken by shot.
pixel() { convert "$E2E_SHOTS/$1.png" -format "%[pixel:p{$2,$3}]" info:; }

# The settings file and the browser's place in it, in pixels, as
# "TOP LEFT HEIGHT WIDTH" in the order of its lines.
PLACE_FILE_NAME=quorvelin-item-editor/ZOLV.ini
stored_place() {
  local file=$XDG_CONFIG_HOME/$PLACE_FILE_NAME
  [ -f "$file" ] || { echo "no file"; return; }
  tr -d '\r ' <"$file" | sed -n 's/^FileWindow[A-Za-z]*=//p' | tr '\n' ' ' | sed 's/ $//'
}
