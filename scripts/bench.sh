#!/usr/bin/env bash
# Builds the benchmarks in release mode into build-bench/ and runs them; each
# prints its figures beside a baseline measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_missing libbenchmark-dev

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-bench --target bench_core
./build-bench/bench/bench_core --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
