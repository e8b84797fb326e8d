#!/usr/bin/env bash
# Builds the benchmarks in release mode into build-bench/ and runs them; each
# prints its figures beside a baseline measured in the same run:
#   the core     -> ParseEntry, FormatResult and one whole calculation beside
#                   strtold and snprintf on the same texts
#   the start-up -> time from exec to the mapped window and resident memory
#                   once it is shown, on a private Xvfb, beside the smallest
#                   Qt windows; BW_STARTUP_RUNS runs each (15 by default)
#   the box         -> the failure box until painted for texts of 10^3 to 10^6
#                   characters beside a short one, on a private Xvfb with
#                   openbox; BW_BOX_RUNS runs each (7 by default)
# With --windows instead, the Win32 program of a release build for Windows
# in build-bench-windows/:
#   its sizes      -> the program as built and stripped, the installer and
#                     the portable archive, and the DLLs the program imports
#   its start-up   -> time from exec of `wine batten-weight.exe` to the mapped
#                     window and resident memory once it is shown, beside
#                     bench/win32/floor_window (the same window made the
#                     plainest way), under a warm wine server on a private
#                     display with openbox (scripts/wine_gui_run.sh --host);
#                     BW_STARTUP_RUNS runs each (15 by default), taking turns
# With --web instead, the page of a release build with emscripten
# (scripts/package.sh --web, build-package-web/):
#   its size       -> every file of the folder as it ships, as built and
#                     compressed with gzip -9 and brotli -q 11
#   its start-up   -> time from the start of a first visit to the window
#                     ready for input in headless Chromium, beside
#                     bench/web/plain.html (the same eighteen controls, no
#                     logic); BW_STARTUP_RUNS runs each (15 by default), taking
#                     turns (bench/web/measure.py)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_packages

if [ "${1:-}" = --web ]; then
    bw_install_web
    bw_install_missing brotli
    bash scripts/package.sh --web > /dev/null
    /usr/bin/python3 bench/web/measure.py build-package-web/packages/batten-weight-*-web "${BW_STARTUP_RUNS:-15}"
    exit 0
fi

if [ "${1:-}" = --windows ]; then
    bw_install_missing g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine nsis
    cmake --preset bench > /dev/null
    cmake --build build-bench --target startup_watch
    windows=build-bench-windows
    cmake --preset bench-windows > /dev/null
    cmake --build "$windows" --target batten-weight floor_window windows_packages
    program=$windows/win32/batten-weight.exe
    floor=$windows/bench/win32/floor_window.exe
    echo "batten-weight.exe: $(stat -c %s "$program") bytes as built," \
         "$(stat -c %s "$windows/packaging/windows/stripped/batten-weight.exe") stripped;" \
         "floor_window.exe: $(stat -c %s "$floor") bytes"
    for package in "$windows"/packages/*.exe "$windows"/packages/*.zip; do
        echo "$(basename "$package"): $(stat -c %s "$package") bytes"
    done
    echo "DLLs of batten-weight.exe: $(x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr '\n' ' ')"
    echo
    echo "Start-up under wine ($(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'))"
    # The server and its services up before the first run, and one run of
    # each not counted, so that every counted start finds them warm.
    bash scripts/wine_gui_run.sh --host bash -c '
        set -e
        wineserver -p
        "$0" --with wine 1 300 "$1" "$2" > /dev/null
        "$0" --with wine "$3" 300 "$1" "$2"
        wineserver -k' \
        build-bench/bench/startup_watch "$program" "$floor" "${BW_STARTUP_RUNS:-15}"
    exit 0
fi
bw_install_missing libbenchmark-dev

cmake --preset bench > /dev/null
cmake --build build-bench --target bench_core batten-weight minimal_window minimal_text_window startup_watch box_text
./build-bench/bench/bench_core --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "Start-up on Xvfb ($(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'))"
# No window manager runs, so the windows map as soon as the programs show them.
bash scripts/x_session.sh ./build-bench/bench/startup_watch "${BW_STARTUP_RUNS:-15}" 300 \
    build-bench/app/batten-weight build-bench/bench/minimal_window build-bench/bench/minimal_text_window

echo
bash scripts/x_session.sh --wm ./build-bench/bench/box_text
