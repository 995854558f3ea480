# The desktop probe in a session: sourced after session.sh and begin_session.
# load_probe makes the editor started next load it; await_report NAME waits
# for one of its reports and gives its path.

load_probe() {
  # Built beside the tests, by the build that built the editor.
  QT_PLUGIN_PATH=$(cd "$(dirname "$E2E_EDITOR")/../tests/desktop/plugins" && pwd) ||
    fail "no desktop probe built beside $E2E_EDITOR"
  export QT_PLUGIN_PATH QT_QPA_GENERIC_PLUGINS=desktopprobe
  export DESKTOP_PROBE_REPORTS=$work/probe
  mkdir -p "$DESKTOP_PROBE_REPORTS"
}

await_report() {
  local report=$DESKTOP_PROBE_REPORTS/$1 deadline=$((SECONDS + E2E_WAIT))
  until [ -s "$report" ]; do
    [ $SECONDS -lt $deadline ] || fail "the probe wrote no $1"
    sleep 0.1
  done
  echo "$report"
}
