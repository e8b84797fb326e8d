#!/usr/bin/env bash
# Takes docs/screenshot.png: the built calculator as it opens, on a virtual X
# server (Xvfb) with the openbox window manager drawing its frame. The picture
# is the window's outer frame, cut from the screen.
#   BW_BUILD_DIR  a configured build folder to use (by default build/, which
#                 is configured here with the preset "default")
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BW_BUILD_DIR:-build}

# The picture is taken on a private X server with openbox (scripts/x_session.sh),
# where this script runs again from here on.
if [ -z "${BW_SCREENSHOT_SESSION:-}" ]; then
    source scripts/setup.sh
    bw_install_packages
    bw_install_missing openbox x11-apps netpbm
    [ -n "${BW_BUILD_DIR:-}" ] || cmake --preset default >/dev/null
    cmake --build "$build" --target batten-weight
    BW_SCREENSHOT_SESSION=1 exec bash scripts/x_session.sh --wm bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

LC_ALL=C.UTF-8 "$build/app/batten-weight" >"$work/program.log" 2>&1 &
pids+=($!)
# Each tool's whole output is read before it is searched: a search that stops
# at its first match would end the tool early and fail the pipeline.
window=
for _ in $(seq 300); do
    tree=$(xwininfo -root -tree)
    window=$(awk '/"Вес обрешетки": \("batten-weight"/ { print $1; exit }' <<<"$tree")
    if [ -n "$window" ]; then
        state=$(xwininfo -id "$window")
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS)
        [[ $state == *IsViewable* && $extents == *=* ]] && break
    fi
    window=
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "the window did not show in its frame" >&2
    cat "$work/program.log" >&2
    exit 1
fi
sleep 1 # let the frame and the controls paint

info=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
w=$(awk '/Width:/ { print $2 }' <<<"$info")
h=$(awk '/Height:/ { print $2 }' <<<"$info")
read -r l r t b <<<"$(sed 's/.*= //; s/,//g' <<<"$extents")"
left=$((x - l)) top=$((y - t)) width=$((w + l + r)) height=$((h + t + b))
echo "frame ${width}x${height} at ${left},${top}; client ${w}x${h} at ${x},${y}"

mkdir -p docs
xwd -root -silent | xwdtopnm 2>/dev/null |
    pnmcut -left "$left" -top "$top" -width "$width" -height "$height" | pnmtopng >docs/screenshot.png
echo "docs/screenshot.png written"
