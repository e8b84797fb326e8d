#!/bin/sh
# Runs a program of the Windows cross build under wine, without a display and
# without wine's own messages: the emulator of cmake/mingw-w64-x86_64.cmake.
#
#   scripts/wine_run.sh build-windows/tests/calc/calc_without_qt.exe
#   scripts/wine_run.sh wineboot --init      # makes the wine prefix, starts its services
#   scripts/wine_run.sh wineserver -p        # keeps the wine server up until ...
#   scripts/wine_run.sh wineserver -k        # ... it is ended
#
# The prefix is the test builds' own, never the user's: BW_WINEPREFIX, by
# default build-wine/ beside the build folders of this source tree, shared by
# its Windows builds; wine makes it at the first run.
set -eu
unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX="${BW_WINEPREFIX:-$(cd "$(dirname "$0")/.." && pwd)/build-wine}"
export WINEDEBUG=-all
# No prompt to install Mono or Gecko into a new prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
# The server needs the folder even before wine has made the prefix in it.
mkdir -p "$WINEPREFIX"
if [ "${1:-}" = wineserver ]; then
    shift
    exec wineserver "$@"
fi
exec wine "$@"
