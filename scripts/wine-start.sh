#!/usr/bin/env bash
# Prepares the checkout's Wine prefix, a persistent wineserver and an Xvfb
# display. Run it once before ctest: a wineserver started inside CTest keeps its
# output pipe open and the run hangs.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
mkdir -p "$APX_STATE"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  env -u DISPLAY "$APX_WINE" wineboot -i >/dev/null 2>&1 || true
  "$APX_WINESERVER" -w
fi
"$APX_WINESERVER" -p 2>/dev/null || true
env -u DISPLAY "$APX_WINE" cmd /c exit >/dev/null 2>&1 || true

# Xvfb on the first free display number from 90 up.
pidfile=$APX_STATE/xvfb.pid
if [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
  exit 0
fi
for n in $(seq 90 190); do
  [ -e /tmp/.X$n-lock ] && continue
  Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pid=$!
  sleep 0.5
  if kill -0 $pid 2>/dev/null; then
    echo $pid >"$pidfile"
    echo ":$n" >"$APX_STATE/display"
    exit 0
  fi
done
echo "wine-start: no free X display for Xvfb" >&2
exit 1
