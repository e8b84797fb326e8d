#!/usr/bin/env bash
# Builds everything into build/ with warnings as errors and runs the whole
# test suite through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_ensure_locale ru_RU.UTF-8 ru_RU
bw_ensure_locale ps_AF.UTF-8 ps_AF   # a decimal separator of two bytes

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBW_WERROR=ON
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --timeout 600

# A bounded fuzzing run over the number texts (about a minute).
bash scripts/fuzz.sh
