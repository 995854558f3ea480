#!/usr/bin/env bash
# Starts the real editor and waits for its window by its caption: once with
# an item file on the command line, once with an empty command line.
# Usage: smoke.sh EDITOR (run inside with_display.sh)
set -euo pipefail
editor=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"

# A 400-byte .itm file whose unidentified name is "Smoke Sword".
{
  printf "ITM01.I'll get that di'Deri!\0\0\0\0"
  head -c 61 /dev/zero
  printf 'Smoke Sword'
  head -c $((368 - 61 - 11)) /dev/zero
} >"$work/smoke.itm"

# Searched again and again: xdotool gives up on a window that goes while it
# walks the tree, as the program's own unseen windows do at start-up.
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
expect_window() {
  local caption=$1 deadline=$((SECONDS + 60))
  shift
  "$editor" "$@" &
  local pid=$!
  until shown "$caption"; do
    if [ $SECONDS -ge $deadline ]; then
      echo "no window captioned '$caption'"
      kill "$pid" 2>/dev/null || true
      return 1
    fi
    sleep 0.1
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "found '$caption'"
}

expect_window "Quorvelin's Item Editor - Smoke Sword" "$work/smoke.itm"
expect_window "Quorvelin's Item Editor - Name Unidentified"
