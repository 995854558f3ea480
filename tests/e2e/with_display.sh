#!/usr/bin/env bash
# Runs a command on a private Xvfb display (with a window manager, so that
# windows get frames and focus as on a desktop), then stops the display.
# The window manager is named by WINDOW_MANAGER: openbox (when unset) or
# xfwm4, which reads its settings over a D-Bus session of its own.
set -euo pipefail
window_manager=${WINDOW_MANAGER:-openbox}
case $window_manager in
  openbox) wm_command=(openbox) ;;
  xfwm4) wm_command=(env NO_AT_BRIDGE=1 dbus-run-session -- xfwm4 --compositor=off) ;;
  *) echo "unknown window manager '$window_manager'" >&2; exit 2 ;;
esac

fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$fdfile")"
rm -f "$fdfile"
# A session of its own, so that stopping it stops what it started too (the
# D-Bus daemon and the settings daemon of xfwm4).
setsid "${wm_command[@]}" >/dev/null 2>&1 &
wm_pid=$!
cleanup() {
  kill -- "-$wm_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
# Ready once it names itself on the root window, as window managers do.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
export QT_QPA_PLATFORM=xcb
"$@"
