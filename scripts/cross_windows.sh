#!/usr/bin/env bash
# Cross-builds the calculation core and its Qt-free checks for 64-bit Windows
# with mingw-w64 into build-windows/ and runs them under wine through ctest:
# the no-Qt link test, the decimal symbol of the Windows regional settings and
# the exact reference check, whose Python side drives the probe under wine.
# Debian has no Qt for Windows, so the window and its suites are not built.
# No display is needed: wine runs console programs without X.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_missing g++-mingw-w64-x86-64-win32 wine wine64

# One wine server and its services for all the runs. Started by each test
# instead, they would hold the test's output open for the server's three
# seconds of lingering, and every test would start them again.
cmake/wine_run.sh wineserver -p
trap 'cmake/wine_run.sh wineserver -k || true' EXIT
# A new prefix takes some ten seconds to make.
cmake/wine_run.sh wineboot --init > /dev/null 2>&1

bw_cross_windows() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja --toolchain cmake/mingw-w64-x86_64.cmake -DBW_CALC_ONLY=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW_WERROR=ON "$@" > /dev/null
    cmake --build "$dir" --parallel "$(nproc)"
    # A quiet run takes about 30 s, nearly all of it the exact reference check.
    ctest --test-dir "$dir" --output-on-failure --timeout 600
}

bw_cross_windows build-windows
