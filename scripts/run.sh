#!/usr/bin/env bash
# Builds the calculator into build/ and starts it: the program and the
# libraries it is made of, none of the suites or benchmarks (scripts/test.sh
# builds those). Installs the packages it needs first, when any is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
echo "run.sh: checking the packages the build needs"
bw_install_packages

echo "run.sh: configuring build/ (preset default)"
cmake --preset default > /dev/null
echo "run.sh: building the program build/app/batten-weight"
cmake --build build --parallel "$(nproc)" --target batten-weight
echo "run.sh: starting it"
exec build/app/batten-weight
