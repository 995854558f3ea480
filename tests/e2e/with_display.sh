#!/usr/bin/env bash
# Runs a command on a private Xvfb display (with a window manager, so that
# windows get frames and focus as on a desktop), then stops the display.
# The window manager is WINDOW_MANAGER's command (openbox when unset).
set -euo pipefail
window_manager=${WINDOW_MANAGER:-openbox}

fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$fdfile")"
rm -f "$fdfile"
$window_manager >/dev/null 2>&1 &
wm_pid=$!
sleep 0.3
cleanup() { kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
export QT_QPA_PLATFORM=xcb
"$@"
