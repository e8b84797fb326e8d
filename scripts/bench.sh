#!/usr/bin/env bash
# Builds the benchmarks in release mode into build-bench/ and runs them; each
# prints its figures beside a baseline measured in the same run:
#   the core     -> ParseEntry, FormatResult and one whole calculation beside
#                   strtold and snprintf on the same texts
#   the start-up -> time from exec to the mapped window and resident memory
#                   once it is shown, on a private Xvfb, beside the smallest
#                   Qt windows; BW_STARTUP_RUNS runs each (15 by default)
#   the box         -> the failure box until painted for texts of 10^3 to 10^6
#                   characters beside a short one, on a private Xvfb with
#                   openbox; BW_BOX_RUNS runs each (7 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_missing libbenchmark-dev

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-bench --target bench_core batten-weight minimal_window minimal_text_window startup_watch box_text
./build-bench/bench/bench_core --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "Start-up on Xvfb ($(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'))"
# No window manager runs, so the windows map as soon as the programs show them.
bash scripts/x_session.sh ./build-bench/bench/startup_watch "${BW_STARTUP_RUNS:-15}" 300 \
    build-bench/app/batten-weight build-bench/bench/minimal_window build-bench/bench/minimal_text_window

echo
bash scripts/x_session.sh --wm ./build-bench/bench/box_text
