#!/usr/bin/env bash
# Builds the Debian package of the calculator into build-package/: a release
# build installed under /usr, with the dependencies that dpkg-shlibdeps
# computes from the libraries the program links. Install it with
#   sudo apt install ./build-package/batten-weight_<version>_<arch>.deb
# With --arm64 first, the package for Debian arm64, cross-built into
# build-package-arm64/ (cmake/debian-arm64.toolchain.cmake).
# With --windows first, the Windows packages, from a release build for 64-bit
# Windows in build-package-windows/ (cmake/mingw-w64-x86_64.cmake):
#   build-package-windows/packages/batten-weight-<version>-setup.exe
#   build-package-windows/packages/batten-weight-<version>-portable.zip
# (packaging/windows/CMakeLists.txt; check them with scripts/windows_install_check.sh).
# With --web first, the page for browsers, from a release build with
# emscripten in build-package-web/ (packaging/web/CMakeLists.txt): one folder
# that any static host serves as it is, and the same as a zip:
#   build-package-web/packages/batten-weight-<version>-web/
#   build-package-web/packages/batten-weight-<version>-web.zip
# Extra arguments go to the configure step, e.g. -DBW_SITE_ADDRESS=https://www.example.com/
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_packages

if [ "${1:-}" = --windows ]; then
    shift
    # The cross compiler, GoogleTest's sources (which the configure step
    # wants for the suites), and makensis.
    bw_install_missing g++-mingw-w64-x86-64-posix googletest nsis
    cmake --preset package-windows "$@" > /dev/null
    cmake --build build-package-windows --parallel "$(nproc)" --target windows_packages
    ls build-package-windows/packages/*.exe build-package-windows/packages/*.zip
    exit 0
fi

if [ "${1:-}" = --web ]; then
    shift
    bw_install_web
    cmake --preset package-web "$@" > /dev/null
    cmake --build build-package-web --parallel "$(nproc)" --target web_package
    ls -d build-package-web/packages/*-web build-package-web/packages/*-web.zip
    exit 0
fi

preset=package
if [ "${1:-}" = --arm64 ]; then
    shift
    bw_install_arm64
    preset=package-arm64
fi
build=build-$preset
# Only the program and its desktop files and documents go into the package:
# they are built here, and cpack's install step does not build every target
# (the test suites too) first.
cmake --preset "$preset" "$@"
cmake --build "$build" --parallel "$(nproc)" --target batten-weight icons documents
(cd "$build" && cpack -G DEB)
ls "$build"/*.deb
