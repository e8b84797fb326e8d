#!/usr/bin/env bash
# Builds the calculator into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_packages

cmake --preset default
cmake --build build --parallel "$(nproc)"
exec build/app/batten-weight
