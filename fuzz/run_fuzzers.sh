#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for a bounded time,
# all side by side. Fails on any crash, leak, timeout, memory blow-up,
# broken invariant or sanitizer report, and prints the failing target's log.
#   FUZZ_SECONDS  how long each target runs (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-30}
build=build-fuzz
out=$build/fuzz-run

CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DITEM_EDITOR_FUZZ=ON -DITEM_EDITOR_GUI=OFF >/dev/null
cmake --build "$build" --target fuzzers

rm -rf "$out/logs" "$out/artifacts"
mkdir -p "$out/logs" "$out/artifacts"

# The readers' targets write their input to files and the writers flush each
# save to disk: a memory-backed folder keeps that from setting the pace.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=$(mktemp -d -p /dev/shm item-editor-fuzz.XXXXXX)
else
  TMPDIR=$(mktemp -d -p "$PWD/$out" tmp.XXXXXX)
fi
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1

names=()
pids=()
for source in fuzz/*_fuzzer.cpp; do
  name=$(basename "$source" .cpp)
  seeds=fuzz/corpus/${name%_fuzzer}
  if [ ! -d "$seeds" ]; then
    echo "fuzz: $name has no seed corpus in $seeds" >&2
    exit 1
  fi
  mkdir -p "$out/corpus/$name"
  "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/$name-" \
    "$out/corpus/$name" "$seeds" >"$out/logs/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  log=$out/logs/$name.log
  rc=0
  wait "${pids[$i]}" || rc=$?
  if [ "$rc" -ne 0 ] ||
     grep -qE "runtime error:|Sanitizer|invariant broken" "$log"; then
    echo "fuzz: $name FAILED (exit $rc); the end of $log:"
    tail -n 60 "$log"
    failed=1
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $name passed, $runs runs in ${seconds}s"
  fi
done
ls "$out/artifacts"/* 2>/dev/null | sed 's/^/fuzz: kept failing input /' || true
exit "$failed"
