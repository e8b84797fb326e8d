#!/bin/sh
# Runs a program of the Windows cross build under wine, without a display and
# without wine's own messages: the emulator of cmake/mingw-w64-x86_64.cmake.
#
#   cmake/wine_run.sh build-windows/tests/calc/calc_without_qt.exe
#   cmake/wine_run.sh wineboot --init      # makes the wine prefix beforehand
#
# The prefix is the test builds' own, never the user's: BW_WINEPREFIX, by
# default in the temporary folder; wine makes it at the first run.
set -eu
unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX="${BW_WINEPREFIX:-${TMPDIR:-/tmp}/batten-weight-wine-$(id -u)}"
export WINEDEBUG=-all
# No prompt to install Mono or Gecko into a new prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
