#!/usr/bin/env bash
# Runs every test: the native tree (under the sanitizers), then the Windows
# tree under Wine, with an Xvfb display for the tests that make windows, then
# each fuzz target for a short while (APX_FUZZ_SECONDS each, 0 to skip);
# a finding fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${APX_JOBS:-$(nproc)}
status=0
echo "== native tests"
ctest --test-dir "$root/build/native" -j "$jobs" --output-on-failure || status=1
echo "== Windows tests under Wine"
"$root/scripts/wine-start.sh"
trap '"$root/scripts/wine-stop.sh"' EXIT
ctest --test-dir "$root/build/win" -j "$jobs" --output-on-failure || status=1
seconds=${APX_FUZZ_SECONDS:-20}
if [ "$seconds" -gt 0 ]; then
  echo "== fuzz targets, ${seconds}s each"
  APX_JOBS=$jobs "$root/scripts/fuzz.sh" "$seconds" || status=1
fi
exit $status
