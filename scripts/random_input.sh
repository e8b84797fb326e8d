#!/usr/bin/env bash
# Random user input on the window, for as many seeds and as long as asked:
# runs tests/ui/window/tst_random_input once per seed (seeds counted up from the
# first), a given number of gestures each, until the seeds or the minutes are
# used up, then prints the totals. In build-asan/ it runs with the sanitizer
# options of scripts/sanitizer_options.sh, and any report fails the seed. The first seed
# that fails stops the run; its output names the seed, the last gestures and
# the command that replays it.
#
#   scripts/random_input.sh [-b build-dir] [-s first-seed] [-n seeds] [-g gestures-per-seed]
#                           [-m minutes] [-j parallel-runs]
#
#   scripts/random_input.sh -m 30                 # seeds 1000, 1001, ... for half an hour
#   scripts/random_input.sh -b build-asan -s 5000 -n 50 -g 20000 -j 2
#
# Defaults: build/, first seed 1000, no limit on seeds, 20000 gestures, 10
# minutes, one run at a time. Builds the suite first.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build first=1000 seeds=0 gestures=20000 minutes=10 jobs=1
while getopts "b:s:n:g:m:j:" option; do
    case $option in
        b) build=$OPTARG ;;
        s) first=$OPTARG ;;
        n) seeds=$OPTARG ;;
        g) gestures=$OPTARG ;;
        m) minutes=$OPTARG ;;
        j) jobs=$OPTARG ;;
        *) sed -n '2,18p' "$0"; exit 2 ;;
    esac
done

cmake --build "$build" --target tst_random_input >/dev/null
suite=$build/tests/ui/window/tst_random_input
export QT_QPA_PLATFORM=offscreen
# A seed is one test function call; on a busy machine it may take longer
# than the five minutes QtTest allows one by default.
export QTEST_FUNCTION_TIMEOUT=${QTEST_FUNCTION_TIMEOUT:-3600000}
source scripts/sanitizer_options.sh
bw_sanitizer_options

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
start=$(date +%s)
deadline=$((start + minutes * 60))
failed=""

run_seed() {
    local seed=$1
    if BW_RANDOM_SEED=$seed BW_RANDOM_GESTURES=$gestures "$suite" >"$logs/$seed.out" 2>&1; then
        grep -h "random input, seed" "$logs/$seed.out" >"$logs/$seed.ok" || true
    else
        touch "$logs/$seed.failed"
    fi
}

seed=$first
while :; do
    [ "$seeds" -gt 0 ] && [ $((seed - first)) -ge "$seeds" ] && break
    [ "$(date +%s)" -ge "$deadline" ] && break
    failed=$(ls "$logs" | sed -n 's/\.failed$//p' | head -n 1)
    [ -n "$failed" ] && break
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    run_seed "$seed" &
    seed=$((seed + 1))
done
wait
failed=$(ls "$logs" | sed -n 's/\.failed$//p' | sort -n | head -n 1)
elapsed=$(($(date +%s) - start))

# Sums the key=value figures of the per-seed lines, key by key, in the order
# the suite writes them.
cat "$logs"/*.ok 2>/dev/null | sed 's/.*random input, seed [0-9]*: //' | awk -v elapsed="$elapsed" '
    { for (i = 1; i <= NF; ++i) {
          split($i, pair, "=")
          if (!(pair[1] in sum)) order[++keys] = pair[1]
          sum[pair[1]] += pair[2] } }
    END {
      if (!keys) { print "no seed finished"; exit }
      line = "in all:"
      for (i = 1; i <= keys; ++i) line = line " " order[i] "=" sum[order[i]]
      print line
      printf "%d s, %.0f gestures a second\n", elapsed, sum["gestures"] / (elapsed ? elapsed : 1) }'

if [ -n "$failed" ]; then
    echo "seed $failed failed:"
    cat "$logs/$failed.out"
    exit 1
fi
