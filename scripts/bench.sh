#!/usr/bin/env bash
# Builds the benchmarks in release mode into build-bench/ and runs them; each
# prints its figures beside a baseline measured in the same run:
#   the core     -> ParseEntry, FormatResult and one whole calculation beside
#                   strtold and snprintf on the same texts
#   the start-up -> time from exec to the mapped window and resident memory
#                   once it is shown, on a private Xvfb, beside the smallest
#                   Qt windows; BW_STARTUP_RUNS runs each (15 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_missing libbenchmark-dev

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-bench --target bench_core batten-weight minimal_window minimal_text_window startup_watch
./build-bench/bench/bench_core --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
# Xvfb takes the first free display number and writes it to fd 3; no window
# manager runs, so the windows map as soon as the programs show them.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; exit 1; }
mkdir -m 700 "$work/runtime"
echo
echo "Start-up on Xvfb ($(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'))"
DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime" \
    ./build-bench/bench/startup_watch "${BW_STARTUP_RUNS:-15}" 300 \
    build-bench/app/batten-weight build-bench/bench/minimal_window build-bench/bench/minimal_text_window
