#!/usr/bin/env bash
# Builds the libFuzzer target over the number texts with clang into
# build-fuzz/ and runs it for a bounded time (BW_FUZZ_SECONDS, 60 by default)
# from the seed corpus in fuzz/corpus. Any finding fails the run and leaves
# the input that caused it in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_missing clang libclang-rt-14-dev

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBW_FUZZ=ON -DBW_WERROR=ON > build-fuzz.log 2>&1 || { cat build-fuzz.log; exit 1; }
cmake --build build-fuzz --target fuzz_number_text

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/findings
status=0
./build-fuzz/fuzz/fuzz_number_text -max_total_time="${BW_FUZZ_SECONDS:-60}" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/ "$work" fuzz/corpus > "$work.log" 2>&1 || status=$?
# The fuzzer's progress lines are left out; a finding is shown whole.
if [ "$status" -ne 0 ]; then
    cat "$work.log"
else
    grep -E '^(Done|stat::number_of_executed_units)' "$work.log"
fi
rm -f "$work.log"
exit "$status"
