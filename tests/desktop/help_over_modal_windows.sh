#!/usr/bin/env bash
# Help is read over every modal window: F1 in the About box, a reference
# window, the ear maker and the Save As dialog shows help that scrolls by
# key and by wheel and closes from its frame, while that window stays open
# and goes on taking input; help shown first from the editor, or from a
# question over the About box, stays usable when a modal window opens after
# it or the question is answered.
# Usage: help_over_modal_windows.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/session.sh"
begin_session "$1" "$2"

HELP_TITLE=" - Help - Zolv.hlp\$"

window_picture() { import -window "$1" png:- 2>/dev/null | md5sum; }

# await_new_picture WINDOW PICTURE WHAT: the window shows something else
# than PICTURE, else the stroke WHAT never reached it.
shows_other_than() { [ "$(window_picture "$1")" != "$2" ]; }
await_new_picture() {
  eventually shows_other_than "$1" "$2" || fail "help did not scroll by $3"
}

# scroll_and_close_help HELP SCREENSHOT: scrolled by the wheel over its
# text, then by Page Down, each visibly (help opens at its top, and the
# text is longer than both); then closed from its frame.
scroll_and_close_help() {
  local help=$1 before
  focus "$help"
  before=$(window_picture "$help")
  xdotool mousemove --window "$help" 200 200 click --repeat 3 5
  await_new_picture "$help" "$before" "the wheel"
  before=$(window_picture "$help")
  keys Next
  await_new_picture "$help" "$before" "Page Down"
  shot "$2"
  close_window "$help"
}

# help_over MODAL SCREENSHOT: F1 in the modal window, help used and
# closed; the modal window is still there.
help_over() {
  focus "$1"
  keys F1
  scroll_and_close_help "$(await_window "$HELP_TITLE")" "$2"
  is_shown "$1" || fail "closing help closed the window under it"
}

start_editor "$work"

await_gone() {
  local deadline=$((SECONDS + E2E_WAIT))
  while is_shown "$1"; do
    [ $SECONDS -lt $deadline ] || fail "$2"
    sleep 0.1
  done
}

# The About box from the "?" menu; Enter still clicks its OK afterwards.
keys alt+question a
about=$(await_window "^About $E2E_TITLE\$")
help_over "$about" help-over-about
# Its address button asks a question: help from there outlives the answer
# (No, the default).
focus "$about"
keys Tab space
question=$(await_window "^$E2E_TITLE\$")
focus "$question"
keys F1
help=$(await_window "$HELP_TITLE")
focus "$question"
keys Return
await_gone "$question" "the question took no Enter after help"
scroll_and_close_help "$help" help-after-question
close_window "$about"  # Enter would click the address button, which has the focus

# The prefix reference window from its "?" button, as designed in twips.
focus "$EDITOR_WINDOW"
click_editor_control 5580 3645 375 285
prefix=$(await_window "^$E2E_TITLE - Prefix\$")
help_over "$prefix" help-over-prefix
focus "$prefix"
keys Return
await_gone "$prefix" "the prefix window took no Enter after help"

focus "$EDITOR_WINDOW"
keys ctrl+e
ear=$(await_window "^Create Ear\$")
help_over "$ear" help-over-ear-maker
close_window "$ear"

focus "$EDITOR_WINDOW"
keys ctrl+a
dialog=$(await_window "^Save Item As\$")
help_over "$dialog" help-over-save-as
focus "$dialog"
keys Escape
await_gone "$dialog" "the Save As dialog took no Escape after help"

# Help first, from the editor; the About box opens over it.
focus "$EDITOR_WINDOW"
keys F1
help=$(await_window "$HELP_TITLE")
focus "$EDITOR_WINDOW"
keys alt+question a
about=$(await_window "^About $E2E_TITLE\$")
scroll_and_close_help "$help" help-before-about
is_shown "$about" || fail "closing help closed the About box"
focus "$about"
keys Return
await_gone "$about" "the About box took no Enter after help"

close_editor
