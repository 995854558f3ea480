#!/usr/bin/env bash
# A modal window (the ear maker, a reference window) asks the window
# manager for no minimise. Where the window manager minimises it all the
# same, turning to the editor, which the modal window blocks, brings the
# modal window back, ready for keys.
# Usage: modal_minimise.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/session.sh"
begin_session "$1" "$2"

# Motif hints: flags, functions, decorations; the minimise function is 8,
# the minimise button 32.
expect_no_minimise_asked() {
  local hints flags functions decorations
  hints=$(xprop -id "$2" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
  read -r flags functions decorations _ <<<"$hints"
  [ -n "$flags" ] || fail "the $1 gives the window manager no hints"
  if (((flags & 1) && (functions & 8))) || (((flags & 2) && (decorations & 32))); then
    fail "the $1 asks for a minimise ($hints)"
  fi
}

# expect_back NAME WINDOW HOW: on the screen again, with the focus.
shown_with_focus() { is_shown "$1" && [ "$(xdotool getwindowfocus)" = "$1" ]; }
expect_back() {
  eventually shown_with_focus "$2" || fail "the $1 did not come back $3"
  shot "$1-back-$3"
}

# minimise WINDOW: as a window manager's minimise button does.
minimise() {
  xdotool windowminimize "$1"
  settle
}

# Minimised alone, then the editor activated as from a task bar.
minimise_and_turn_to_editor() {
  minimise "$2"
  shot "$1-minimised"
  xdotool windowactivate "$EDITOR_WINDOW" 2>/dev/null || true
  expect_back "$1" "$2" "when-the-editor-is-activated"
}

# Minimised with the editor under it, then the editor restored.
minimise_editor_and_restore() {
  minimise "$EDITOR_WINDOW"
  eventually is_gone "$EDITOR_WINDOW" || fail "the editor was not minimised"
  xdotool windowactivate "$EDITOR_WINDOW" 2>/dev/null || true
  expect_back "$1" "$2" "when-the-editor-is-restored"
}

start_editor "$work"

keys ctrl+e
maker=$(await_window "^Create Ear\$")
focus "$maker"
expect_no_minimise_asked "ear maker" "$maker"
minimise_and_turn_to_editor ear-maker "$maker"
minimise_editor_and_restore ear-maker "$maker"
# The keys reach it: the name box still has the focus.
type_text "Bob"
keys Tab Tab Tab space
await_caption "$EDITOR_WINDOW" "$E2E_TITLE - Ear of Bob"

focus "$EDITOR_WINDOW"
click_editor_control 5580 3645 375 285  # the "?" beside the prefix box
prefix=$(await_window "^$E2E_TITLE - Prefix\$")
focus "$prefix"
expect_no_minimise_asked "reference window" "$prefix"
minimise_and_turn_to_editor reference-window "$prefix"
keys Return  # its default button, Close
eventually is_gone "$prefix" || fail "Enter did not close the reference window"

close_editor
