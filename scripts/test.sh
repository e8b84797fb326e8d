#!/usr/bin/env bash
# Builds everything into build/ with warnings as errors and runs the whole
# test suite through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_ensure_locale ru_RU.UTF-8 ru_RU

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW_WERROR=ON
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --timeout 600
