#!/usr/bin/env bash
# Builds everything and runs every test: the suite, the record core alone
# without Qt, the same suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzzers. Run as root (as CI does),
# the permission tests still see what an ordinary user sees: they drop to
# the user nobody themselves.
# A failing stage does not stop the later ones, so one run reports all.
set -euo pipefail
cd "$(dirname "$0")/.."

results=()
stage() {
  local name=$1 start=$SECONDS status=0
  shift
  printf '\n===== %s =====\n' "$name"
  # The stage functions chain their steps with && themselves: errexit does
  # not hold inside a command whose status is tested.
  "$@" || status=$?
  local outcome=passed
  [ "$status" -eq 0 ] || outcome="FAILED (exit $status)"
  results+=("$name: $outcome in $((SECONDS - start))s")
  printf '===== %s: %s in %ds =====\n' "$name" "$outcome" $((SECONDS - start))
}

suite() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
    cmake --build build &&
    ctest --test-dir build --output-on-failure -j "$(nproc)"
}

# The record core on its own, configured without Qt, so that it stays free
# of any window toolkit.
record_core_alone() {
  cmake -S . -B build-core -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DITEM_EDITOR_GUI=OFF \
    >/dev/null &&
    cmake --build build-core &&
    ctest --test-dir build-core --output-on-failure -j "$(nproc)"
}

sanitized_suite() {
  local flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null &&
    cmake --build build-asan || return
  # Every process writes its report to a file of its own, so a report from
  # a program that a test starts and stops counts as much as one from a test.
  local reports=$PWD/build-asan/sanitizer-reports status=0
  # Open to all: permission tests run part of their work as the user nobody,
  # whose reports must land here too.
  rm -rf "$reports" && mkdir -p "$reports" && chmod 1777 "$reports" || return
  ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$reports/asan" \
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan" \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)" || status=$?
  if compgen -G "$reports/*" >/dev/null; then
    echo "Sanitizer reports:"
    for report in "$reports"/*; do echo "--- $report"; cat "$report"; done
    status=1
  fi
  return "$status"
}

scripts/setup.sh
stage "build and test" suite
stage "record core without Qt" record_core_alone
stage "build and test under AddressSanitizer and UndefinedBehaviorSanitizer" sanitized_suite
stage "fuzz" fuzz/run_fuzzers.sh

printf '\n===== summary =====\n'
printf '%s\n' "${results[@]}"
! printf '%s\n' "${results[@]}" | grep -q FAILED
