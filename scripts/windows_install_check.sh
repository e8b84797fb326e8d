#!/usr/bin/env bash
# The Windows packages' round trip under wine, as a user would take it:
#   windows_install_check.sh [--driver TST_INSTALLED_PROGRAM.EXE --site ADDRESS]
#                            SETUP.EXE PORTABLE.ZIP ID PUBLISHER
#     SETUP.EXE     batten-weight-<version>-setup.exe (packaging/windows/package.cmake)
#     PORTABLE.ZIP  batten-weight-<version>-portable.zip
#     ID            the uninstall key's name (the desktop id, cmake/AppId.cmake)
#     PUBLISHER     the publisher the installer was made with
#     --driver      tests/win32/installed/tst_installed_program.exe of a Windows
#                   build, with url_catcher.exe beside it, and --site the site
#                   address the packages' program was built with: the check of
#                   the installed program from another process, under LC_ALL=C
#                   (a decimal point) and again under LC_ALL=ru_RU.UTF-8 (a comma)
# The arguments of a package build are in its packages/windows_packages.sh.
# In a private prefix, display and server (scripts/wine_gui_run.sh --host):
#   setup.exe /S               -> the program, LICENSE.txt and uninstall.exe in
#                                 %LOCALAPPDATA%\Programs\batten-weight, nothing else
#                                 there; the Start-menu shortcut "Вес обрешетки.lnk"
#                                 to the program with its icon; the uninstall key
#                                 in HKCU with its ten values
#   the installed program      -> its window comes up; Alt+F4 ends it with exit code 0
#   the driver, if given       -> every control at its place with its start text,
#                                 the typical run, a failure box, the greeting and
#                                 then the site, exit code 0 after Alt+F4, under
#                                 each locale; its server restarted for each, since
#                                 wine rewrites the prefix's regional settings
#                                 whenever a process starts under another locale
#   uninstall.exe /S           -> returns at once, having started its copy in
#                                 %TEMP%; once every process of the prefix has
#                                 ended (wineserver -w), the prefix's files are
#                                 those from before the installation and the key is gone
#   the portable archive       -> one folder with the program (the same bytes as
#                                 the installed one), LICENSE.txt and readme.txt;
#                                 the program runs from the unpacked folder
# Prints one line per check and the sizes and times, and closes with
# "N passed, N failed"; the exit code is 1 when a check failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app_name="Вес обрешетки"

usage="usage: windows_install_check.sh [--driver TST_INSTALLED_PROGRAM.EXE --site ADDRESS] SETUP.EXE PORTABLE.ZIP ID PUBLISHER"
driver="" site=""
while [ $# -gt 0 ]; do
    case $1 in
        --driver) driver=$(realpath "$2"); shift 2 ;;
        --site) site=$2; shift 2 ;;
        *) break ;;
    esac
done
[ $# -eq 4 ] && { [ -z "$driver" ] || [ -n "$site" ]; } || { echo "$usage" >&2; exit 2; }

if [ "${BW_INSTALL_CHECK_INSIDE:-}" != 1 ]; then
    setup=$(realpath "$1") zip=$(realpath "$2")
    export BW_INSTALL_CHECK_INSIDE=1
    options=()
    [ -z "$driver" ] || options=(--driver "$driver" --site "$site")
    exec "$root/scripts/wine_gui_run.sh" --host "$0" "${options[@]}" "$setup" "$zip" "$3" "$4"
fi
unset BW_INSTALL_CHECK_INSIDE
setup=$1 zip=$2 id=$3 publisher=$4
version=$(basename "$setup")
version=${version#batten-weight-}
version=${version%-setup.exe}

passed=0 failed=0
check() { # check WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
        passed=$((passed + 1))
    else
        echo "FAILED: $what"
        failed=$((failed + 1))
    fi
}
now() { date +%s%3N; }
work=$(mktemp -d "${TMPDIR:-/tmp}/install-check.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Paths as the program sees them, then as the host does.
winpath() { wine cmd.exe /c echo "$1" | tr -d '\r'; }
local_app_data=$(winepath -u "$(winpath '%LOCALAPPDATA%')")
programs=$(winepath -u "$(winpath '%APPDATA%')")"/Microsoft/Windows/Start Menu/Programs"
install_dir="$local_app_data/Programs/batten-weight"
shortcut="$programs/$app_name.lnk"
key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$id"
wineserver -w

# Every file and folder of the prefix's drive, to compare after the uninstallation.
listing() { (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort); }
listing > "$work/before"

echo "installer: $(stat -c %s "$setup") bytes; portable archive: $(stat -c %s "$zip") bytes"
start=$(now)
check "setup.exe /S ends with exit code 0" wine "$setup" /S
echo "installation: $(( $(now) - start )) ms"

files() { (cd "$install_dir" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' '); }
check "installed: the program, LICENSE.txt and uninstall.exe, nothing else" \
    test "$(files 2>/dev/null)" = "./LICENSE.txt ./batten-weight.exe ./uninstall.exe "
echo "installed size: $(du -sk "$install_dir" | cut -f1) KiB"
same_program() { unzip -p "$zip" "batten-weight-$version/batten-weight.exe" | cmp -s - "$install_dir/batten-weight.exe"; }
check "the installed program is the portable archive's" same_program

# The shortcut names the program as its target and as its icon.
lnk_names_program() {
    python3 - "$shortcut" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
name = 'batten-weight.exe'
found = data.count(name.encode('ascii')) + data.count(name.encode('utf-16-le'))
sys.exit(0 if data[:4] == b'\x4c\x00\x00\x00' and found >= 2 else 1)
EOF
}
check "Start-menu shortcut \"$app_name.lnk\" to the program, with its icon" lnk_names_program

# wine reg export writes UTF-16 whatever the locale, so the Russian name reads back.
export_key() {
    rm -f "$work/key.reg"
    wine reg export "$key" 'Z:'"$(echo "$work" | tr / '\\')"'\key.reg' /y > /dev/null 2>&1 && [ -s "$work/key.reg" ]
}
key_values_right() {
    python3 - "$work/key.reg" "$app_name" "$version" "$publisher" "$(winpath '%LOCALAPPDATA%')\\Programs\\batten-weight" <<'EOF'
import re, sys
path, name, version, publisher, location = sys.argv[1:]
text = open(path, 'rb').read().decode('utf-16')
values = {}
for m in re.finditer(r'^"([^"]+)"=(.*)$', text, re.M):
    raw = m.group(2).strip()
    if raw.startswith('"'):
        raw = raw[1:-1].replace('\\\\', '\x00').replace('\\"', '"').replace('\x00', '\\')
    values[m.group(1)] = raw
exe = location + '\\batten-weight.exe'
uninstaller = '"' + location + '\\uninstall.exe"'
want = {
    'DisplayName': name, 'DisplayIcon': exe + ',0', 'DisplayVersion': version, 'Publisher': publisher,
    'InstallLocation': location, 'UninstallString': uninstaller, 'QuietUninstallString': uninstaller + ' /S',
    'NoModify': 'dword:00000001', 'NoRepair': 'dword:00000001',
}
bad = [k for k, v in want.items() if values.get(k) != v]
size = values.get('EstimatedSize', '')
if not re.fullmatch(r'dword:[0-9a-f]{8}', size) or int(size[6:], 16) == 0:
    bad.append('EstimatedSize')
for k in bad:
    print(f'  {k}: {values.get(k)!r}, expected {want.get(k, "a size above 0")!r}')
print(f'  EstimatedSize: {int(size[6:], 16) if size.startswith("dword:") else size} KiB')
sys.exit(1 if bad else 0)
EOF
}
check "uninstall key $key exported" export_key
check "uninstall key's values" key_values_right

# The installed program: its window up, then closed as a user closes it.
run_program() { # run_program EXE -> the program's window found and closed with Alt+F4, exit code 0
    local exe=$1 pid status window
    start=$(now)
    wine "$exe" &
    pid=$!
    # Wine names the X window's class after the program's file.
    if ! window=$(timeout 60 xdotool search --sync --onlyvisible --class batten-weight.exe | head -n 1) || [ -z "$window" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        return 1
    fi
    echo "  window up after $(( $(now) - start )) ms: \"$(xdotool getwindowname "$window")\""
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    status=0
    wait "$pid" || status=$?
    return "$status"
}
check "the installed program shows its window and ends with exit code 0" run_program "$install_dir/batten-weight.exe"

# The installed program read and driven from another process, under each
# decimal symbol. Processes of the prefix under another locale must all have
# ended first: each start under a new locale rewrites the regional settings.
drive_program() { # drive_program LOCALE MARK
    local log="$work/driver-$1.log" status=0
    wineserver -k 2>/dev/null || true
    wineserver -w
    start=$(now)
    LC_ALL=$1 wine "$driver" "$(winepath -w "$install_dir/batten-weight.exe")" "$2" "$site" \
        --gtest_brief=1 > "$log" 2>&1 || status=$?
    echo "  $(grep -E '^\[  (PASSED|FAILED)  \]' "$log" | tr '\n' ' ')in $(( $(now) - start )) ms"
    [ "$status" -eq 0 ] || cat "$log"
    wineserver -k 2>/dev/null || true
    wineserver -w
    return "$status"
}
if [ -n "$driver" ]; then
    check "the installed program from another process, LC_ALL=C (a decimal point)" drive_program C .
    check "the installed program from another process, LC_ALL=ru_RU.UTF-8 (a decimal comma)" \
        drive_program ru_RU.UTF-8 ,
fi

start=$(now)
check "uninstall.exe /S ends with exit code 0" wine "$install_dir/uninstall.exe" /S
returned=$(now)
# The uninstaller returns once it has started its copy in %TEMP%, which does
# the work: the server ends only when every process of the prefix has.
wineserver -w
echo "uninstallation: returned after $((returned - start)) ms, all done after $(( $(now) - start )) ms"
check "uninstalled: the folder is gone" test ! -e "$install_dir"
check "uninstalled: the shortcut is gone" test ! -e "$shortcut"
check "uninstalled: the key is gone" bash -c "! wine reg query '$key' > /dev/null 2>&1"
listing > "$work/after"
check "uninstalled: the prefix's files are those from before the installation" diff "$work/before" "$work/after"

folder="batten-weight-$version"
zip_listing() { unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' '; }
check "portable archive: one folder with the program, LICENSE.txt and readme.txt" \
    test "$(zip_listing)" = "$folder/LICENSE.txt $folder/batten-weight.exe $folder/readme.txt "
portable="$WINEPREFIX/drive_c/portable-check"
mkdir "$portable"
unzip -q "$zip" -d "$portable"
check "the portable program shows its window and ends with exit code 0" run_program "$portable/$folder/batten-weight.exe"
rm -rf "$portable"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
