#!/usr/bin/env bash
# A user opens the prefix and the suffix reference windows with the "?"
# buttons beside the two boxes, looks and closes each.
# Usage: reference_windows.sh EDITOR SCREENSHOT-FOLDER (inside with_display.sh)
set -euo pipefail
here=$(dirname "$0")
source "$here/session.sh"
begin_session "$1" "$2"

start_editor "$work"

# The buttons' places as the editor window was designed, in twips.
click_editor_control 5580 3645 375 285
prefix=$(await_window "^$E2E_TITLE - Prefix\$")
shot reference-prefix
close_window "$prefix"

click_editor_control 6840 3645 375 285
suffix=$(await_window "^$E2E_TITLE - Suffix\$")
shot reference-suffix
close_window "$suffix"

close_editor
