#!/usr/bin/env bash
# Cross-builds the calculation core and its Qt-free checks for 64-bit Windows
# with mingw-w64 and runs them under wine through ctest: the no-Qt link test,
# the decimal symbol of the Windows regional settings and the exact reference
# check, whose Python side drives the probe under wine.
#   build-windows/       both arithmetic paths, as mingw-w64 has the x87 long double
#   build-windows-soft/  long double as wide as double and no 128-bit
#                        integer, as with MSVC: the build must choose the
#                        software path by itself, on the portable integer
# Debian has no Qt for Windows, so the window and its suites are not built.
# No display is needed: wine runs console programs without X.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_missing g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine nsis zip

# One wine server and its services for all the runs. Started by each test
# instead, they would hold the test's output open for the server's three
# seconds of lingering, and every test would start them again.
work=$(mktemp -d)
cmake/wine_run.sh wineserver -p
trap 'cmake/wine_run.sh wineserver -k || true; rm -rf "$work"' EXIT
# A new prefix takes some ten seconds to make.
cmake/wine_run.sh wineboot --init > "$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }

bw_cross_windows() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake -DBW_CALC_ONLY=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW_WERROR=ON "$@" > /dev/null
    cmake --build "$dir" --parallel "$(nproc)"
    # Each exact reference check takes about 15 s on a quiet machine, twice
    # that under load; the rest well under a second.
    ctest --test-dir "$dir" --output-on-failure --timeout 600
}

bw_cross_windows build-windows
bw_cross_windows build-windows-soft "-DCMAKE_CXX_FLAGS=-mlong-double-64 -DBW_PORTABLE_UINT128"
if ctest --test-dir build-windows-soft -N | grep -q ' calc_exact_reference$'; then
    echo "build-windows-soft: the hardware path was built where long double is not the x87 format" >&2
    exit 1
fi
