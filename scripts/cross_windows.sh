#!/usr/bin/env bash
# Cross-builds for 64-bit Windows with mingw-w64 and runs the suites under
# wine through ctest, then makes the Windows packages and takes them through
# their round trip:
#   build-windows/       the Win32 program and every suite without Qt: the
#                        core's checks on both arithmetic paths (mingw-w64
#                        has the x87 long double), the rules' suites, and the
#                        Win32 window suites, each on a display, in a prefix
#                        and with a server of its own, side by side
#   build-windows-soft/  the core's checks alone, with long double as wide as
#                        double and no 128-bit integer, as with MSVC: the
#                        build must choose the software path by itself, on
#                        the portable integer
#   build-package-windows/  the release build of the installer and the
#                        portable archive (scripts/package.sh --windows),
#                        installed silently under wine over an older version
#                        that is running, the installed program read and
#                        driven from another process under a decimal point
#                        and a decimal comma, and uninstalled, with the
#                        program running and with its file held
#                        (scripts/windows_install_check.sh)
# The console programs need no display; the window suites and the round trip
# each start a private X server with openbox (scripts/wine_gui_run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_packages
bw_install_missing g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine nsis zip unzip
# How long each part took, for the figures in README.md.
bw_took() { echo "cross_windows.sh: $1 after $((SECONDS / 60)) min $((SECONDS % 60)) s"; }

# One wine server and its services for all the console programs. Started by
# each test instead, they would hold the test's output open for the server's
# three seconds of lingering, and every test would start them again.
work=$(mktemp -d)
scripts/wine_run.sh wineserver -p
trap 'scripts/wine_run.sh wineserver -k || true; rm -rf "$work"' EXIT
# A new prefix takes some ten seconds to make.
scripts/wine_run.sh wineboot --init > "$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
# The window suites' template prefix, made once before they start side by
# side (they would otherwise queue on its lock).
scripts/wine_gui_run.sh --template
bw_took "the wine prefixes made"

# Each build is the preset of its name (CMakePresets.json), in build-<preset>/.
bw_cross_windows() {
    local preset=$1 dir=build-$1
    cmake --preset "$preset" > /dev/null
    cmake --build "$dir" --parallel "$(nproc)"
    # Each exact reference check takes about 15 s on a quiet machine, twice
    # that under load; the window suites some seconds each, mostly waiting
    # on what the window shows.
    ctest --test-dir "$dir" --output-on-failure --timeout 600 --parallel "$(nproc)"
    bw_took "$dir built and tested"
}

bw_cross_windows windows
bw_cross_windows windows-soft
if ctest --test-dir build-windows-soft -N | grep -q ' calc_exact_reference$'; then
    echo "build-windows-soft: the hardware path was built where long double is not the x87 format" >&2
    exit 1
fi

# The packages of the release build, and their round trip with the driver
# of build-windows, upgrading an install of an older version.
bash scripts/package.sh --windows
cmake --build build-package-windows --target windows_older_setup > /dev/null
bw_took "build-package-windows built"
source build-package-windows/packages/windows_packages.sh
bash scripts/windows_install_check.sh --driver build-windows/tests/win32/installed/tst_installed_program.exe \
    --site "$bw_site_address" --older "$bw_older_setup" "$bw_setup" "$bw_portable" "$bw_app_id" "$bw_publisher"
bw_took "the packages' round trip done"
