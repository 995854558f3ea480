# Drives the real editor as a user does, on the display with_display.sh set
# up: real key strokes and clicks through xdotool, screenshots of the whole
# screen. Sourced by the end-to-end tests, which set E2E_EDITOR (the
# program) and E2E_SHOTS (the screenshot folder) first.

E2E_TITLE="Quorvelin's Item Editor"
E2E_WAIT=30  # seconds; generous, as the sanitizer build is slow to start

fail() {
  echo "FAIL: $*" >&2
  shot "failure-$(date +%s%N)"
  exit 1
}

shot() {
  mkdir -p "$E2E_SHOTS"
  import -window root "$E2E_SHOTS/$1.png"
}

# await_window NAME-PATTERN: the id of the first visible window so named.
await_window() {
  local id
  id=$(timeout "$E2E_WAIT" xdotool search --sync --onlyvisible --name "$1" | head -n 1) ||
    fail "no window named like '$1'"
  echo "$id"
}

# await_caption WINDOW CAPTION
await_caption() {
  local deadline=$((SECONDS + E2E_WAIT))
  while [ "$(xdotool getwindowname "$1" 2>/dev/null)" != "$2" ]; do
    [ $SECONDS -lt $deadline ] || fail "caption is '$(xdotool getwindowname "$1")', not '$2'"
    sleep 0.1
  done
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
  xdotool windowactivate --sync "$EDITOR_WINDOW"
}

# Closes the editor from its window frame as a user would and checks that
# the program ends by itself, successfully.
close_editor() {
  xdotool windowactivate --sync "$EDITOR_WINDOW"
  xdotool key --clearmodifiers alt+F4
  local deadline=$((SECONDS + E2E_WAIT))
  while kill -0 "$EDITOR_PID" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
      kill "$EDITOR_PID"
      fail "the editor did not end when its window was closed"
    fi
    sleep 0.1
  done
  local status=0
  wait "$EDITOR_PID" || status=$?
  [ "$status" -eq 0 ] || fail "the editor ended with status $status"
}

keys() { xdotool key --clearmodifiers --delay 40 "$@"; }
type_text() { xdotool type --clearmodifiers --delay 40 "$1"; }

# The text box that has the focus now holds text: its old text selected
# from its end, then typed over.
retype() {
  keys End shift+Home
  type_text "$1"
}
