# Sourced by the benchmark scripts: a bare Xvfb of their own, with no window
# manager (the timer, bench_start_once, is one), and a scratch folder that
# holds the programs' settings and runtime folders and an empty folder to
# start in.
#
#   start_bare_display    sets work (the scratch folder), DISPLAY,
#                         QT_QPA_PLATFORM and the XDG folders
#
# Both go when the script exits.
start_bare_display() {
  work=$(mktemp -d)
  xvfb_pid=
  trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
  local fdfile=$work/display
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 600); do [ -s "$fdfile" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$fdfile")" QT_QPA_PLATFORM=xcb
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  if ! xdpyinfo >/dev/null 2>&1; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$work/empty" "$work/runtime" && chmod 700 "$work/runtime"
}
