#!/usr/bin/env bash
# Builds everything into build/ with warnings as errors and runs the whole
# test suite through ctest; then again in build-asan/ with AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, where any report fails the
# test that raised it (the smoke tests' programs included).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_ensure_locale ru_RU.UTF-8 ru_RU
bw_ensure_locale ps_AF.UTF-8 ps_AF   # a decimal separator of two bytes

# Every test must pass at its first run.
bw_ctest() {
    local dir=$1 timeout=$2
    ctest --test-dir "$dir" --output-on-failure --timeout "$timeout"
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW_WERROR=ON
cmake --build build --parallel "$(nproc)"
bw_ctest build 600

# The sanitizers stop a process at its first report (UBSan through
# -fno-sanitize-recover); leaks are checked at every exit. Leaks that belong
# to uninstrumented third-party libraries are listed in tests/lsan.supp.
# Optimised lightly, with line tables only: a quarter quicker to build than
# -O2 -g, and the reports still name file and line.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW_WERROR=ON -DBW_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
cmake --build build-asan --parallel "$(nproc)"
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
    bw_ctest build-asan 900

# A bounded fuzzing run over the number texts (about a minute).
bash scripts/fuzz.sh

# The arm64 build: cross-compiled, its suites run under qemu-user (README.md, "arm64").
bash scripts/cross_arm64.sh
