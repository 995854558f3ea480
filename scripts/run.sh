#!/usr/bin/env bash
# Builds the editor and starts it; an item file may follow as the argument.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" --target quorvelin-item-editor
exec "$top/build/editor/quorvelin-item-editor" "$@"
