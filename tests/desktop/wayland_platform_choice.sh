#!/usr/bin/env bash
# On a Wayland desktop that also offers X (weston's headless backend with
# XWayland), the editor runs on X when the user has chosen no platform, so
# that its windows can place themselves; it runs on Wayland when the user
# chooses it, when there is no X display, and when the X display names no
# server (without X's complaints). A Wayland window is seen in the
# client's protocol log (WAYLAND_DEBUG), an X window with xdotool.
# Usage: wayland_platform_choice.sh EDITOR SCREENSHOT-FOLDER
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/item_records.sh"
source "$here/../e2e/session.sh"
begin_session "$1" "$2"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY
shot() { :; }  # weston's headless screen is no X screen to take a picture of

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --xwayland --idle-time=0 --socket=wayland-session \
  --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
trap 'kill "${EDITOR_PID:-}" "$weston_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
deadline=$((SECONDS + E2E_WAIT))
until x_display=$(grep -o 'xserver listening on display :[0-9]*' "$work/weston.log" 2>/dev/null |
                  grep -o ':[0-9]*$'); do
  [ $SECONDS -lt $deadline ] || fail "weston did not start: $(cat "$work/weston.log" 2>/dev/null)"
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/wayland-session" ] || fail "weston offers no Wayland socket"

# run_editor NAME [VARIABLE=VALUE...] [-- ARGUMENT...]: the editor started
# with that environment and those arguments, its messages and Wayland
# protocol log in NAME.log.
run_editor() {
  local name=$1 variables=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do variables+=("$1"); shift; done
  [ $# -eq 0 ] || shift
  (cd "$work" && exec env WAYLAND_DISPLAY=wayland-session WAYLAND_DEBUG=client "${variables[@]}" \
     "$E2E_EDITOR" "$@" >"$work/$name.log" 2>&1) &
  EDITOR_PID=$!
}

stop_editor() {
  kill "$EDITOR_PID" 2>/dev/null || true
  wait "$EDITOR_PID" 2>/dev/null || true
}

# await_wayland_window NAME: the editor's window titled on Wayland.
await_wayland_window() {
  local deadline=$((SECONDS + E2E_WAIT))
  until grep -q "xdg_toplevel@[0-9]*\.set_title(\"$E2E_TITLE" "$work/$1.log"; do
    [ $SECONDS -lt $deadline ] || fail "$1: no Wayland window; $(grep -v '^\[' "$work/$1.log")"
    kill -0 "$EDITOR_PID" 2>/dev/null || fail "$1: the editor ended: $(cat "$work/$1.log")"
    sleep 0.1
  done
}

has_x_window() { DISPLAY=$x_display xdotool search --name "^$E2E_TITLE" >/dev/null 2>&1; }

# No platform chosen, X beside Wayland: an X window. An option of Qt's own
# before the item leaves the command line the item's path alone.
item=$DEFAULT_RECORD
set_name item $OFFSET_UNAME "Chosen Platform"
write_item_file itm "$item" "$work/item.itm"
run_editor x-beside-wayland DISPLAY="$x_display" -- -name editor-session "$work/item.itm"
deadline=$((SECONDS + E2E_WAIT))
until DISPLAY=$x_display xdotool search --name "^$E2E_TITLE - Chosen Platform\$" >/dev/null 2>&1; do
  [ $SECONDS -lt $deadline ] ||
    fail "no X window showing the item: $(grep -v '^\[' "$work/x-beside-wayland.log")"
  kill -0 "$EDITOR_PID" 2>/dev/null || fail "the editor ended: $(cat "$work/x-beside-wayland.log")"
  sleep 0.1
done
! grep -q 'xdg_toplevel' "$work/x-beside-wayland.log" || fail "a Wayland window beside the X one"
stop_editor

# The user's choice, no X display, an X display with no server: Wayland.
run_editor chosen-wayland DISPLAY="$x_display" QT_QPA_PLATFORM=wayland
await_wayland_window chosen-wayland
has_x_window && fail "an X window though the user chose Wayland"
stop_editor

run_editor wayland-alone
await_wayland_window wayland-alone
stop_editor

run_editor no-x-server DISPLAY=:9999
await_wayland_window no-x-server
! grep -q 'could not connect to display' "$work/no-x-server.log" ||
  fail "the editor tried the X display that names no server"
stop_editor
