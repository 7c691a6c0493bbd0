#!/usr/bin/env bash
# Runs one Windows program under Wine: CTest's emulator for the Windows tree.
# A test that makes windows sets APX_NEEDS_DISPLAY=1 and gets the Xvfb display
# that wine-start.sh opened; every other program runs with no display at all.
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
if [ "${APX_NEEDS_DISPLAY:-0}" = 1 ]; then
  export DISPLAY=${APX_TEST_DISPLAY:-$(cat "$APX_STATE/display" 2>/dev/null)}
  # A windowless program of this prefix that tried a window leaves a desktop
  # without a display, which serves every window made while it lingers (a few
  # seconds): wait it out, or this program's windows are never made or shown.
  for _ in $(seq 100); do
    headless=0
    for pid in $(pgrep -f 'explorer.exe /desktop' 2>/dev/null); do
      env=$(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null) || continue
      printf '%s\n' "$env" | grep -qx "WINEPREFIX=$WINEPREFIX" || continue
      printf '%s\n' "$env" | grep -q '^DISPLAY=' || headless=1
    done
    [ "$headless" = 0 ] && break
    sleep 0.1
  done
else
  unset DISPLAY
fi
exec "$APX_WINE" "$@"
