#!/usr/bin/env bash
# Builds everything into build/ with warnings as errors and runs the whole
# test suite through ctest; then again in build-asan/ with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, where any report fails the
# test that raised it (the smoke tests' programs included).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
source scripts/sanitizer_options.sh
bw_install_packages
bw_ensure_test_locales

# Every test must pass at its first run. They run side by side, one per
# core: the real-X ones spend most of their time waiting on what the window
# shows, and no two tests share a display, a bus or a folder (the packaging
# ones take their order from their fixtures).
bw_ctest() {
    local dir=$1 timeout=$2
    ctest --test-dir "$dir" --output-on-failure --timeout "$timeout" --parallel "$(nproc)"
}

# The builds are the presets of CMakePresets.json: build/ is "default".
cmake --preset default
cmake --build build --parallel "$(nproc)"
bw_ctest build 600

# The sanitizer build ("asan") runs with the options of
# scripts/sanitizer_options.sh. Optimised lightly, with line tables only: a
# quarter quicker to build than -O2 -g, and the reports still name file and
# line.
cmake --preset asan
cmake --build build-asan --parallel "$(nproc)"
(bw_sanitizer_options && bw_ctest build-asan 900)

# A bounded fuzzing run over the number texts (about a minute).
bash scripts/fuzz.sh

# The Win32 program and every suite without Qt cross-built for Windows and
# run under wine, then the Windows packages built and taken through their
# round trip: installed silently, the installed program checked from
# another process under both decimal marks, uninstalled (about six minutes
# on two cores with fresh folders; installing the cross compiler, wine and
# nsis on a new machine takes about two more).
bash scripts/cross_windows.sh

# The arm64 build: cross-compiled, its suites run under qemu-user (README.md, "arm64").
bash scripts/cross_arm64.sh

# The page for browsers: the core's and the rules' suites built with
# emscripten and run under node, and the page in headless Chromium
# (README.md, "Web").
bash scripts/cross_web.sh
