#!/usr/bin/env bash
# Runs a command on a private Xvfb display (with a window manager, so that
# windows get frames and focus as on a desktop), then stops the display.
# The window manager is named by WINDOW_MANAGER: openbox (when unset) or
# xfwm4, which reads its settings over a D-Bus session of its own.
# The command starts only once the display answers and the window manager
# frames a window; either not ready in time is an error, not a test run
# without them.
set -euo pipefail
window_manager=${WINDOW_MANAGER:-openbox}
case $window_manager in
  openbox) wm_command=(openbox) ;;
  xfwm4) wm_command=(env NO_AT_BRIDGE=1 dbus-run-session -- xfwm4 --compositor=off) ;;
  *) echo "unknown window manager '$window_manager'" >&2; exit 2 ;;
esac
# Seconds; a loaded machine starts a server and a window manager slowly.
ready_wait=${DISPLAY_READY_WAIT:-60}

not_ready() {
  echo "with_display.sh: $*" >&2
  [ ! -s "$wm_log" ] || { echo "the window manager's output:"; cat "$wm_log"; } >&2
  exit 1
}

xvfb_pid='' wm_pid='' probe_pid=''
fdfile=$(mktemp) wm_log=$(mktemp)
cleanup() {
  [ -z "$probe_pid" ] || kill "$probe_pid" 2>/dev/null || true
  [ -z "$wm_pid" ] || kill -- "-$wm_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$fdfile" "$wm_log"
}
trap cleanup EXIT

# await DESCRIPTION PID COMMAND...: until the command succeeds, while the
# process that should bring it about still runs.
await() {
  local what=$1 pid=$2 deadline=$((SECONDS + ready_wait))
  shift 2
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || not_ready "$what: its process ended"
    [ $SECONDS -lt $deadline ] || not_ready "$what: not within $ready_wait s"
    sleep 0.05
  done
}

# Xvfb writes its display number once it takes connections. Without
# -noreset it starts anew each time its last client leaves, and refuses a
# client that connects meanwhile: one look at the display before the window
# manager connected was enough to lose the window manager or the editor.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fdfile" 2>/dev/null &
xvfb_pid=$!
display_named() { grep -qx '[0-9][0-9]*' "$fdfile"; }
await "Xvfb" "$xvfb_pid" display_named
export DISPLAY=":$(cat "$fdfile")"

# A session of its own, so that stopping it stops what it started too (the
# D-Bus daemon and the settings daemon of xfwm4).
setsid "${wm_command[@]}" >"$wm_log" 2>&1 &
wm_pid=$!

# Ready once the window manager has taken a window mapped now (listed in
# _NET_CLIENT_LIST and framed with a title bar) and let it go again once it
# closed: answers from its event loop, which naming itself on the root
# window comes before. openbox leaves the events that came while it started
# unread until another one arrives; a property set on the root window, which
# it watches, is that other one, so each look at the probe sends one.
nudges=0
nudge() { xprop -root -f _WITH_DISPLAY_NUDGE 32c -set _WITH_DISPLAY_NUDGE $((++nudges)) 2>/dev/null; }
probe_window() { xdotool search --name '^with-display-probe$' 2>/dev/null | head -n 1; }
listed() {
  xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -Eq "[#,] *$(printf '0x%x' "$1")(,|$)"
}
probe_taken() {
  local top
  kill -0 "$probe_pid" 2>/dev/null || not_ready "the probe window's program (xev) ended"
  nudge
  [ -n "$probe" ] || probe=$(probe_window)
  [ -n "$probe" ] && listed "$probe" || return
  top=$(xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p')
  [ "${top:-0}" -gt 0 ]
}
probe_released() { nudge; ! listed "$probe"; }

probe=''
xev -name with-display-probe >/dev/null 2>&1 &
probe_pid=$!
await "$window_manager managing windows" "$wm_pid" probe_taken
kill "$probe_pid"
wait "$probe_pid" 2>/dev/null || true
probe_pid=''
await "$window_manager letting a closed window go" "$wm_pid" probe_released
xprop -root -remove _WITH_DISPLAY_NUDGE

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
# A window manager gone during the run explains windows without frames.
if ! kill -0 "$wm_pid" 2>/dev/null; then
  echo "with_display.sh: $window_manager ended during the run; its output:" >&2
  cat "$wm_log" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
