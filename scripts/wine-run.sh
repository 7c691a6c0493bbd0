#!/usr/bin/env bash
# Runs one Windows program under Wine: CTest's emulator for the Windows tree.
# A test that makes windows sets APX_NEEDS_DISPLAY=1 and gets the Xvfb display
# that wine-start.sh opened; every other program runs with no display at all.
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
if [ "${APX_NEEDS_DISPLAY:-0}" = 1 ]; then
  export DISPLAY=${APX_TEST_DISPLAY:-$(cat "$APX_STATE/display" 2>/dev/null)}
else
  unset DISPLAY
fi
exec "$APX_WINE" "$@"
