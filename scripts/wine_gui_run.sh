#!/usr/bin/env bash
# Runs a Win32 GUI program of the Windows cross build under wine, each run in
# a world of its own, and ends with the program's exit code: the emulator of
# the suites that open windows (scripts/wine_run.sh stays the one of the
# console programs, which need no display).
#
#   scripts/wine_gui_run.sh build-windows/tests/win32/tst_window.exe [ARG...]
#   scripts/wine_gui_run.sh --host COMMAND [ARG...]   # a host command instead,
#       with WINEPREFIX and DISPLAY set and no server started: it runs wine
#       itself, as often as it needs (scripts/windows_install_check.sh)
#   scripts/wine_gui_run.sh --template    # only makes the template prefix
#   BW_WINE_LOGPIXELS=120 scripts/wine_gui_run.sh PROGRAM ...
#       # the program starts on a display of 120 pixels per inch: the user's
#       # LogPixels (HKCU\Control Panel\Desktop) is written into the private
#       # prefix before it starts, as wine reads it at each process's start
#
# Each run gets:
#   - a private X display managed by openbox (scripts/x_session.sh --wm).
#     Without a window manager wine waits 2 s for every visible top-level
#     window that is hidden or destroyed (a closed message box, the closed
#     main window), and no window has the X keyboard focus, so that keys
#     sent through X go nowhere. A display of its own also keeps the focus
#     and the pointer of parallel runs apart.
#   - a private wine prefix: a hard-linked copy of the template prefix, with
#     its registry files and user folders copied, so that the program may
#     change the regional settings, LogPixels or the file associations
#     without touching any other run. Wine rewrites the international
#     settings of the prefix whenever a process starts under another locale
#     (LC_ALL, LANG), so runs under different locales cannot share one.
#   - its own wine server, started persistent and ended (with the services
#     that it started) before the exit, so that nothing holds the run's
#     output open afterwards.
# Everything is removed at the end. Figures on a quiet machine: the copy
# 0.07 s, the display 0.3 s, the first window 0.7 s with the server cold
# (0.15 s for every later start in the same run), stopping the server 0.85 s.
#
# The template is made once, under a lock, by `wineboot --init` (about 10 s,
# 0.7 GB), and again when wine has been upgraded: prefix/ in BW_WINE_TEMPLATE,
# by default build-wine-gui/ beside the build folders of this source tree. Its
# C:\windows\Fonts links wine's own fonts (Debian: fonts-wine), which
# Debian's wine 8 does not find where that package puts them: without them
# "MS Sans Serif" and "Tahoma" come out as another sans-serif font.
#
# The program runs with WINEDEBUG=-all, no Mono or Gecko, and the caller's
# locale variables as they are.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
templates=${BW_WINE_TEMPLATE:-$root/build-wine-gui}
template=$templates/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY

wine_fonts=/usr/share/wine/fonts

# The template is current when wine has nothing to update in it: wine
# compares the time stamp that it wrote into the prefix with that of its
# wine.inf.
template_current() {
    [ -f "$template/.update-timestamp" ] && [ -f "$template/system.reg" ] || return 1
    local inf
    for inf in /usr/share/wine/wine.inf /usr/lib/wine/wine.inf; do
        if [ -f "$inf" ]; then
            [ "$(tr -d '\r' < "$template/.update-timestamp" | cut -d' ' -f1)" = "$(stat -c %Y "$inf")" ]
            return
        fi
    done
}

make_template() {
    mkdir -p "$templates"
    exec 9>"$templates/lock"
    flock 9
    if ! template_current; then
        echo "wine_gui_run.sh: making the template prefix $template" >&2
        rm -rf "$template" "$template.new"
        mkdir "$template.new"
        (
            unset DISPLAY
            export WINEPREFIX="$template.new"
            wineboot --init > "$template.new.log" 2>&1 || { cat "$template.new.log" >&2; exit 1; }
            wineserver -w
        )
        rm -f "$template.new.log"
        if [ -d "$wine_fonts" ]; then
            ln -s "$wine_fonts"/* "$template.new/drive_c/windows/Fonts/"
        else
            echo "wine_gui_run.sh: $wine_fonts is missing (Debian: apt-get install fonts-wine);" \
                 "the programs get substitutes for MS Sans Serif and Tahoma" >&2
        fi
        mv "$template.new" "$template"
    fi
    flock -u 9
    exec 9>&-
}

make_template
if [ "${1:-}" = --template ]; then
    exit 0
fi
usage="usage: wine_gui_run.sh PROGRAM [ARG...] | --host COMMAND [ARG...] | --template"
[ $# -gt 0 ] && { [ "$1" != --host ] || [ $# -gt 1 ]; } || { echo "$usage" >&2; exit 2; }

# Inside the private display (see the end): the private prefix and server.
if [ "${BW_WINE_GUI_INSIDE:-}" = 1 ]; then
    unset BW_WINE_GUI_INSIDE
    work=$(mktemp -d "${TMPDIR:-/tmp}/bw-wine-gui.XXXXXX")
    export WINEPREFIX="$work/prefix"
    stop() {
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
        rm -rf "$work"
    }
    trap stop EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    mkdir "$WINEPREFIX"
    # Under a shared lock: no run remakes the template while it is copied.
    exec 9<"$templates/lock"
    flock -s 9
    # Hard links where the template is on the same file system, else a copy.
    cp -al "$template/." "$WINEPREFIX/" 2>/dev/null || { rm -rf "$WINEPREFIX"; cp -a --reflink=auto "$template" "$WINEPREFIX"; }
    # Copied, not linked, so that writing them leaves the template as it is:
    # the registry, which the server rewrites, the user's folders and the
    # profile files of C:\windows. Programs write nothing else of a prefix
    # unless they install into it (an installer per machine would need its
    # folders copied too).
    for file in "$template"/*.reg "$template"/drive_c/windows/*.ini; do
        cp --remove-destination "$file" "$WINEPREFIX/${file#"$template"/}"
    done
    rm -rf "$WINEPREFIX/drive_c/users"
    cp -a "$template/drive_c/users" "$WINEPREFIX/drive_c/"
    flock -u 9
    exec 9<&-
    status=0
    if [ "$1" = --host ]; then
        shift
        "$@" || status=$?
    else
        wineserver -p
        if [ -n "${BW_WINE_LOGPIXELS:-}" ]; then
            case $BW_WINE_LOGPIXELS in
                *[!0-9]*) echo "wine_gui_run.sh: BW_WINE_LOGPIXELS must be a number: $BW_WINE_LOGPIXELS" >&2; exit 2 ;;
            esac
            wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$BW_WINE_LOGPIXELS" /f > /dev/null
        fi
        wine "$@" || status=$?
    fi
    exit "$status"
fi

export BW_WINE_GUI_INSIDE=1
exec "$root/scripts/x_session.sh" --wm "$0" "$@"
