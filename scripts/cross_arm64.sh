#!/usr/bin/env bash
# Cross-builds the calculator for Debian arm64 into build-arm64/ and runs its
# suites there under qemu-user: the core's suites and its exact reference
# check (Python on this machine, the probe under the emulator), the window
# suites on Qt's offscreen platform, and the packaging checks of the arm64
# files and .deb (lintian included). Installs what it needs first (the arm64
# architecture, the cross compilers, the arm64 Qt, qemu-user).
# Extra arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_packages

build=build-arm64
start=$SECONDS
bw_install_arm64
installed=$SECONDS
# After the installation, which may have upgraded the locales package.
bw_ensure_test_locales

# The preset "arm64": optimised lightly and without debug information, as
# the cross build is the longest step of the test command.
cmake --preset arm64 "$@"
# Only what the tests below run: the suites, and the program with the files
# that the packaging checks install and package.
cmake --build "$build" --parallel "$(nproc)" \
    --target tests/help/all tests/calc/all tests/rules/all tests/app/all tests/ui/all batten-weight icons documents tests/packaging/all
built=$SECONDS

# Left out, by label:
#   smoke   the real-X tests: they start the program as a process on an Xvfb
#           of this machine and drive it with xdotool and AT-SPI, which an
#           arm64 program under qemu-user does not meet (and whose programs
#           are not built here).
#   respawn tests that start their own program again as a child process:
#           the host kernel runs no arm64 program, and qemu-user is not
#           registered with binfmt_misc (a container may not register it).
#   soak, random
#           the two long window suites, ten thousand rounds and eight seeds
#           of four thousand random gestures: under qemu-user each took
#           longer than its whole CTest timeout (tst_soak over 300 s, where
#           the other window suites take 1 to 44 s). They run in full in
#           build/ and build-asan/; here they run once more below, shortened.
left_out='^(smoke|respawn|soak|random)$'
echo "arm64: left out of this run (labels smoke and respawn):"
ctest --test-dir "$build" -N -L '^(smoke|respawn)$' -FA '.*' | grep -E '^ +Test +#' || true
# The emulator makes every program several times slower; the timeout is
# only a guard against a hang.
ctest --test-dir "$build" --output-on-failure --timeout 900 --parallel "$(nproc)" -LE "$left_out"
# The long window suites, shortened: 500 rounds, and one seed of a thousand
# gestures.
BW_SOAK_ROUNDS=500 BW_RANDOM_SEED=1 BW_RANDOM_GESTURES=1000 \
    ctest --test-dir "$build" --output-on-failure --timeout 900 --parallel "$(nproc)" -L '^(soak|random)$'
tested=$SECONDS

echo "arm64: packages $((installed - start)) s, build $((built - installed)) s, tests $((tested - built)) s"
