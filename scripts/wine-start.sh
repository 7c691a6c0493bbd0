#!/usr/bin/env bash
# Prepares the checkout's two Wine prefixes (headless and display), a persistent
# wineserver for each, and an Xvfb display. Run it once before ctest: a
# wineserver started inside CTest keeps its output pipe open and the run hangs.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/wine-env.sh"
mkdir -p "$APX_STATE"

# Xvfb on the first free display number from 90 up.
pidfile=$APX_STATE/xvfb.pid
if ! { [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; }; then
  started=0
  for n in $(seq 90 190); do
    [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    pid=$!
    sleep 1
    # Another checkout may have taken the number at the same moment.
    if kill -0 $pid 2>/dev/null && [ "$(cat /tmp/.X$n-lock 2>/dev/null | tr -d ' ')" = "$pid" ]; then
      echo $pid >"$pidfile"
      echo ":$n" >"$APX_STATE/display"
      started=1
      break
    fi
  done
  if [ $started = 0 ]; then
    echo "wine-start: no free X display for Xvfb" >&2
    exit 1
  fi
fi
display=$(cat "$APX_STATE/display")

prepare() {  # $1: 0 headless, 1 display
  (
    export APX_NEEDS_DISPLAY=$1
    . "$here/wine-env.sh"
    if [ "$1" = 1 ]; then export DISPLAY=$display; else unset DISPLAY; fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$APX_WINE" wineboot -i >/dev/null 2>&1 || true
      "$APX_WINESERVER" -w
    fi
    "$APX_WINESERVER" -p 2>/dev/null || true
    "$APX_WINE" cmd /c exit >/dev/null 2>&1 || true
  )
}
prepare 0 &
headless=$!
prepare 1 &
windowed=$!
wait $headless $windowed  # not Xvfb, which is a child too
