#!/usr/bin/env bash
# Runs every test: the native tree (under the sanitizers), then the Windows
# tree under Wine, with an Xvfb display for the tests that make windows.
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
echo "== native and Windows builds give the same files"
"$root/scripts/compare-builds.sh" || status=1
exit $status
