# Sourced by the Wine scripts: one prefix and one display per checkout, never
# the user's own ~/.wine.
APX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${APX_WINEPREFIX:-$APX_ROOT/build/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
APX_WINE=/usr/lib/wine/wine64
[ -x "$APX_WINE" ] || APX_WINE=$(command -v wine64 || command -v wine)
APX_WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
APX_STATE=$WINEPREFIX.state
