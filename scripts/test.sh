#!/usr/bin/env bash
# Runs every test: the native tree (under the sanitizers), then the Windows
# tree under Wine, with an Xvfb display for the tests that make windows, then
# each fuzz target for a short while (APX_FUZZ_SECONDS each, 0 to skip; a
# finding fails the run), and last a comparison of the two builds' outputs.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${APX_JOBS:-$(nproc)}
passed=0
failed=0
stage() {  # $1: title; the rest: the command
  echo "== $1"
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}
stage "native tests" ctest --test-dir "$root/build/native" -j "$jobs" --output-on-failure
"$root/scripts/wine-start.sh" || exit 1
trap '"$root/scripts/wine-stop.sh"' EXIT
stage "Windows tests under Wine" ctest --test-dir "$root/build/win" -j "$jobs" --output-on-failure
seconds=${APX_FUZZ_SECONDS:-20}
if [ "$seconds" -gt 0 ]; then
  stage "fuzz targets, ${seconds}s each" env APX_JOBS="$jobs" "$root/scripts/fuzz.sh" "$seconds"
fi
stage "native and Windows builds give the same files" "$root/scripts/compare-builds.sh"
echo "stages: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
