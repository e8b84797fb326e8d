#!/usr/bin/env bash
# Runs a command on a private X server and ends with the command's exit code:
#   x_session.sh [--wm] [--bus] COMMAND ARG...
# Xvfb takes the first free display number (1024x768, 24 bits) and COMMAND
# gets it as DISPLAY, with a private XDG_RUNTIME_DIR.
#   --wm   the openbox window manager manages the screen before COMMAND starts
#   --bus  COMMAND runs with a session D-Bus of its own (dbus-run-session), on
#          which the accessibility bus (at-spi-bus-launcher, at-spi2-registryd)
#          is started when a program first asks for it, and ended with it
# Everything started here is stopped when COMMAND ends, in reverse order.
# Used by the real-X tests (through CTest), scripts/bench.sh and
# scripts/screenshot.sh.
set -euo pipefail

wm=0 bus=0
while [ $# -gt 0 ]; do
    case $1 in
        --wm) wm=1 ;;
        --bus) bus=1 ;;
        --) shift; break ;;
        -*) echo "x_session.sh: unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
    shift
done
[ $# -gt 0 ] || { echo "usage: x_session.sh [--wm] [--bus] COMMAND ARG..." >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/x-session.XXXXXX")
pids=()
stop() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Each step waits until what it started shows that it is ready (20 s at most).
wait_for() {
    local what=$1 test=$2 pid=$3 log=$4 i
    for ((i = 0; i < 400; i++)); do
        eval "$test" && return 0
        if ! kill -0 "$pid" 2>/dev/null; then break; fi
        sleep 0.05
    done
    echo "x_session.sh: $what did not start" >&2
    cat "$log" >&2
    exit 1
}

# Xvfb writes its display number to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for Xvfb '[ -s "$work/display" ]' "${pids[-1]}" "$work/xvfb.log"
export DISPLAY=":$(head -n 1 "$work/display")"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

if [ "$wm" = 1 ]; then
    # openbox runs its startup command once it manages the screen.
    openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for openbox '[ -e "$work/wm-ready" ]' "${pids[-1]}" "$work/openbox.log"
fi

status=0
if [ "$bus" = 1 ]; then
    # The accessibility bus reads its settings through GSettings: kept in
    # memory, nothing of the user's is read or written.
    GSETTINGS_BACKEND=memory dbus-run-session -- "$@" || status=$?
else
    "$@" || status=$?
fi
exit "$status"
