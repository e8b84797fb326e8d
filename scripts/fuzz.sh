#!/usr/bin/env bash
# Builds the libFuzzer target over the number texts with clang into
# build-fuzz/ and runs it for a bounded time (BW_FUZZ_SECONDS, 60 by default)
# from the seed corpus in fuzz/corpus, one fuzzing process on every core
# (BW_FUZZ_JOBS, by default nproc, which counts the cores this command may
# use), all sharing one corpus. Any finding fails the run and leaves the
# input that caused it in build-fuzz/findings/. Ends with the inputs run by
# all processes together: "N runs".
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
bw_install_packages
bw_install_missing clang libclang-rt-14-dev

cmake --preset fuzz > build-fuzz.log 2>&1 || { cat build-fuzz.log; exit 1; }
cmake --build build-fuzz --target fuzz_number_text

jobs=${BW_FUZZ_JOBS:-$(nproc)}
root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/findings "$work/corpus"
status=0
# Each process writes its output to fuzz-<job>.log in the current folder.
(cd "$work" && "$root/build-fuzz/fuzz/fuzz_number_text" -jobs="$jobs" -workers="$jobs" \
    -max_total_time="${BW_FUZZ_SECONDS:-60}" -print_final_stats=1 \
    -artifact_prefix="$root/build-fuzz/findings/" "$work/corpus" "$root/fuzz/corpus") \
    > "$work/run.log" 2>&1 || status=$?

# The fuzzer's progress lines are left out; a finding is shown whole, with
# the output of the process that made it.
progress='^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|RELOAD)[[:space:]]'
if [ "$status" -ne 0 ]; then
    failed=$(sed -nE 's/^=+ Job ([0-9]+) exited with exit code [1-9][0-9]* =+$/\1/p' "$work/run.log")
    if [ -z "$failed" ]; then
        grep -Ev "$progress" "$work/run.log" || true
    fi
    for job in $failed; do
        echo "--- fuzzing process $job"
        grep -Ev "$progress" "$work/fuzz-$job.log" || true
    done
    exit "$status"
fi
cat "$work"/fuzz-*.log | grep -E '^Done'
cat "$work"/fuzz-*.log | awk '/^stat::number_of_executed_units:/ { runs += $2 } END { print runs " runs" }'
