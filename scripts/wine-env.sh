# Sourced by the Wine scripts: prefixes and a display of the checkout's own,
# never the user's own ~/.wine.
#
# Programs that make windows on the Xvfb display and programs that run with no
# display at all use two prefixes, each with its own wineserver: Wine's desktop
# process takes its graphics driver from whichever program starts it first, so
# sharing one server lets a headless test take the display away from a
# concurrent window test.
APX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
APX_PREFIX_BASE=${APX_WINEPREFIX:-$APX_ROOT/build/wineprefix}
if [ "${APX_NEEDS_DISPLAY:-0}" = 1 ]; then
  export WINEPREFIX=$APX_PREFIX_BASE-gui
else
  export WINEPREFIX=$APX_PREFIX_BASE
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
APX_WINE=/usr/lib/wine/wine64
[ -x "$APX_WINE" ] || APX_WINE=$(command -v wine64 || command -v wine)
APX_WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
APX_STATE=$APX_PREFIX_BASE.state
