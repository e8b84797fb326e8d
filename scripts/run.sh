#!/usr/bin/env bash
# Builds the calculator into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
if [ -x build/app/batten-weight ]; then
    exec build/app/batten-weight
fi
echo "The calculation core is built; the window is not part of this build yet."
