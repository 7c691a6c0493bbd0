#!/usr/bin/env bash
# Stops what wine-start.sh started for this checkout, and nothing else.
here=$(dirname "${BASH_SOURCE[0]}")
for mode in 0 1; do
  ( export APX_NEEDS_DISPLAY=$mode; . "$here/wine-env.sh"; "$APX_WINESERVER" -k 2>/dev/null || true )
done
. "$here/wine-env.sh"
if [ -f "$APX_STATE/xvfb.pid" ]; then
  kill "$(cat "$APX_STATE/xvfb.pid")" 2>/dev/null || true
  rm -f "$APX_STATE/xvfb.pid" "$APX_STATE/display"
fi
exit 0
