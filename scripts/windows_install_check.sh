#!/usr/bin/env bash
# The Windows packages' round trip under wine, as a user would take it:
#   windows_install_check.sh [--driver TST_INSTALLED_PROGRAM.EXE] [--site ADDRESS]
#                            [--older OLDER_SETUP.EXE] SETUP.EXE PORTABLE.ZIP ID PUBLISHER
#     SETUP.EXE     batten-weight-<version>-setup.exe (packaging/windows/package.cmake)
#     PORTABLE.ZIP  batten-weight-<version>-portable.zip
#     ID            the uninstall key's name (the desktop id, cmake/AppId.cmake)
#     PUBLISHER     the publisher the installer was made with
#     --driver      tests/win32/installed/tst_installed_program.exe of a Windows
#                   build, with version_strings.exe and file_holder.exe beside
#                   it and the stand-in browser win32_address_catcher.exe of
#                   the same build (tests/win32/): the check of the installed
#                   program from another process, under LC_ALL=C (a decimal
#                   point) and again under LC_ALL=ru_RU.UTF-8 (a comma), the
#                   version strings, and the file held by another program
#     --site        the site address the packages were built with: the
#                   entry's links, and the driver's site (needed with --driver)
#     --older       an installer of an older version (the target
#                   windows_older_setup), installed first and upgraded
# The arguments of a package build are in its packages/windows_packages.sh.
# In a private prefix, display and server (scripts/wine_gui_run.sh --host):
#   the older setup.exe /S, its program started, then setup.exe /S
#                              -> the older program closed (exit code 0, as
#                                 after a click on its close box) and
#                                 replaced; without --older the same over an
#                                 installation of this version
#   after it                   -> the program, LICENSE.txt and uninstall.exe in
#                                 %LOCALAPPDATA%\Programs\batten-weight, nothing else
#                                 there; the Start-menu shortcut "Вес обрешетки.lnk"
#                                 to the program with its icon; one entry among
#                                 the installed programs, the key in HKCU with
#                                 its fourteen values; the version strings of
#                                 the installed program and of setup.exe
#   the installed program      -> its window comes up; Alt+F4 ends it with exit code 0
#   the driver, if given       -> every control at its place with its start text,
#                                 the typical run, a failure box, the greeting and
#                                 then the site, exit code 0 after Alt+F4, under
#                                 each locale; its server restarted for each, since
#                                 wine rewrites the prefix's regional settings
#                                 whenever a process starts under another locale
#   the program's file held open by another program:
#     setup.exe /S             -> exit code 2, why on the standard error, and
#                                 the prefix's files and the key as they were
#     the QuietUninstallString -> the same
#   the program running, then the entry's QuietUninstallString
#                              -> the program closed, exit code 0; once every
#                                 process of the prefix has ended (wineserver
#                                 -w), the prefix's files are those from
#                                 before the installation and the key is gone
#   setup.exe /S again, the program running with a failure box up, then
#   uninstall.exe /S           -> returns at once, having started its copy in
#                                 %TEMP%; the program closed, and the same end
#   the older setup.exe /S /D=C:\batten-weight-elsewhere, its program started,
#   then setup.exe /S /D=<the usual folder>
#                              -> the other program closed, its folder gone,
#                                 one entry, naming the usual folder; the
#                                 QuietUninstallString and the same end
#   the portable archive       -> one folder with the program (the same bytes as
#                                 the installed one), LICENSE.txt and readme.txt;
#                                 the program runs from the unpacked folder
# Every wait is on what is seen (a process ended, a line written); a minute
# at most as a guard against a hang.
# Prints one line per check and the sizes and times, and closes with
# "N passed, N failed"; the exit code is 1 when a check failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app_name="Вес обрешетки"

usage="usage: windows_install_check.sh [--driver TST_INSTALLED_PROGRAM.EXE] [--site ADDRESS] [--older OLDER_SETUP.EXE] SETUP.EXE PORTABLE.ZIP ID PUBLISHER"
driver="" site="" older=""
while [ $# -gt 0 ]; do
    case $1 in
        --driver) driver=$(realpath "$2"); shift 2 ;;
        --site) site=$2; shift 2 ;;
        --older) older=$(realpath "$2"); shift 2 ;;
        *) break ;;
    esac
done
[ $# -eq 4 ] && { [ -z "$driver" ] || [ -n "$site" ]; } || { echo "$usage" >&2; exit 2; }

if [ "${BW_INSTALL_CHECK_INSIDE:-}" != 1 ]; then
    setup=$(realpath "$1") zip=$(realpath "$2")
    export BW_INSTALL_CHECK_INSIDE=1
    options=()
    [ -z "$driver" ] || options+=(--driver "$driver")
    [ -z "$site" ] || options+=(--site "$site")
    [ -z "$older" ] || options+=(--older "$older")
    exec "$root/scripts/wine_gui_run.sh" --host "$0" "${options[@]}" "$setup" "$zip" "$3" "$4"
fi
unset BW_INSTALL_CHECK_INSIDE
setup=$1 zip=$2 id=$3 publisher=$4
version_of() { local name; name=$(basename "$1"); name=${name#batten-weight-}; echo "${name%-setup.exe}"; }
version=$(version_of "$setup")
# LICENSE's "Copyright (c) <year> <holder>", as the version resources give it.
copyright=$(sed -n 's/^Copyright (c) \([0-9]\)/© \1/p' "$root/LICENSE" | head -n 1)
helpers=""
[ -z "$driver" ] || helpers=$(dirname "$driver")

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
holder_pid=""
cleanup() {
    [ -z "$holder_pid" ] || kill "$holder_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Paths as the program sees them, then as the host does.
winpath() { wine cmd.exe /c echo "$1" | tr -d '\r'; }
host_path() { echo "$work" | tr / '\\'; }
local_app_data=$(winepath -u "$(winpath '%LOCALAPPDATA%')")
programs=$(winepath -u "$(winpath '%APPDATA%')")"/Microsoft/Windows/Start Menu/Programs"
install_dir="$local_app_data/Programs/batten-weight"
install_location="$(winpath '%LOCALAPPDATA%')\\Programs\\batten-weight"
shortcut="$programs/$app_name.lnk"
uninstall_keys="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
key="$uninstall_keys\\$id"
wineserver -w

# Every file and folder of the prefix's drive, to compare after the uninstallation.
listing() { (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort); }
listing > "$work/before"

# A guard against a hang while waiting on what is seen: a minute.
until_seen() { # until_seen COMMAND... -> 0 once COMMAND succeeds, 1 after a minute
    local deadline=$(( $(now) + 60000 ))
    until "$@"; do
        [ "$(now)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# The program started from a path, as a user starts it; its exit code goes
# to $work/program.status when it ends.
program_pid=""
start_program() { # start_program EXE -> 0 once its window is visible
    local window
    rm -f "$work/program.status"
    start=$(now)
    (status=0; wine "$1" || status=$?; echo "$status" > "$work/program.status") &
    program_pid=$!
    # Wine names the X window's class after the program's file.
    if ! window=$(timeout 60 xdotool search --sync --onlyvisible --class batten-weight.exe | head -n 1) ||
        [ -z "$window" ]; then
        return 1
    fi
    echo "  window up after $(( $(now) - start )) ms: \"$(xdotool getwindowname "$window")\""
}
program_ended() { [ -s "$work/program.status" ]; }
# -> 0 when the program has ended, with exit code 0: it was closed as by a
# click on its close box, not ended from outside.
program_closed() {
    until_seen program_ended || { echo "  the program is still running"; return 1; }
    wait "$program_pid" || true
    echo "  the program ended with exit code $(cat "$work/program.status")"
    [ "$(cat "$work/program.status")" = 0 ]
}

# wine reg export writes UTF-16 whatever the locale, so the Russian name reads back.
export_key() { # export_key KEY FILE
    rm -f "$work/$2"
    wine reg export "$1" 'Z:'"$(host_path)"'\'"$2" /y > /dev/null 2>&1 && [ -s "$work/$2" ]
}
# The values of a key in an export: NAME=VALUE lines, strings unquoted.
key_values() { # key_values FILE [SUBKEY]
    python3 - "$work/$1" "${2:-}" <<'EOF'
import re, sys
path, subkey = sys.argv[1:]
text = open(path, 'rb').read().decode('utf-16')
section = None
for line in text.splitlines():
    m = re.match(r'^\[(.*)\]$', line)
    if m:
        section = m.group(1)
        continue
    m = re.match(r'^"([^"]+)"=(.*)$', line)
    if not m or (subkey and not section.endswith('\\' + subkey)):
        continue
    raw = m.group(2).strip()
    if raw.startswith('"'):
        raw = raw[1:-1].replace('\\\\', '\x00').replace('\\"', '"').replace('\x00', '\\')
    print(f'{m.group(1)}={raw}')
EOF
}
key_value() { # key_value NAME -> the value of NAME in the program's key
    export_key "$key" key.reg || return 1
    key_values key.reg | sed -n "s/^$1=//p"
}

echo "installer: $(stat -c %s "$setup") bytes; portable archive: $(stat -c %s "$zip") bytes"

# Setup over a running program of the version before (or of this one).
first_setup=$setup
[ -z "$older" ] || first_setup=$older
check "setup.exe /S of version $(version_of "$first_setup") ends with exit code 0" wine "$first_setup" /S
check "version $(version_of "$first_setup") listed" test "$(key_value DisplayVersion)" = "$(version_of "$first_setup")"
old_sum=$(md5sum < "$install_dir/batten-weight.exe")
check "the installed program of version $(version_of "$first_setup") started" start_program "$install_dir/batten-weight.exe"
start=$(now)
check "setup.exe /S of version $version over it, running, ends with exit code 0" wine "$setup" /S
echo "installation: $(( $(now) - start )) ms"
check "the running program closed by the installation" program_closed

files() { (cd "$install_dir" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' '); }
check "installed: the program, LICENSE.txt and uninstall.exe, nothing else" \
    test "$(files 2>/dev/null)" = "./LICENSE.txt ./batten-weight.exe ./uninstall.exe "
echo "installed size: $(du -sk "$install_dir" | cut -f1) KiB"
same_program() { unzip -p "$zip" "batten-weight-$version/batten-weight.exe" | cmp -s - "$install_dir/batten-weight.exe"; }
check "the installed program is the portable archive's" same_program
if [ -n "$older" ]; then
    replaced() { [ "$(md5sum < "$install_dir/batten-weight.exe")" != "$old_sum" ]; }
    check "the older program's file replaced" replaced
fi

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

# Among the installed programs: one entry of this name, the program's key.
one_entry() {
    export_key "$uninstall_keys" all.reg || return 1
    python3 - "$work/all.reg" "$app_name" "$id" <<'EOF'
import re, sys
path, name, key = sys.argv[1:]
text = open(path, 'rb').read().decode('utf-16')
entries, section = [], None
for line in text.splitlines():
    m = re.match(r'^\[(.*)\]$', line)
    if m:
        section = m.group(1)
    elif line == f'"DisplayName"="{name}"':
        entries.append(section.rsplit('\\', 1)[1])
print(f'  entries named "{name}": {entries}')
sys.exit(0 if entries == [key] else 1)
EOF
}
check "one entry \"$app_name\" among the installed programs, the key $id" one_entry

check "uninstall key $key exported" export_key "$key" key.reg
key_values_right() {
    key_values key.reg > "$work/key.values"
    python3 - "$work/key.values" "$app_name" "$version" "$publisher" "$install_location" "$site" <<'EOF'
import re, sys
path, name, version, publisher, location, site = sys.argv[1:]
values = dict(line.rstrip('\n').split('=', 1) for line in open(path, encoding='utf-8'))
exe = location + '\\batten-weight.exe'
uninstaller = '"' + location + '\\uninstall.exe"'
want = {
    'DisplayName': name, 'DisplayIcon': exe + ',0', 'DisplayVersion': version, 'Publisher': publisher,
    'InstallLocation': location, 'UninstallString': uninstaller,
    'QuietUninstallString': uninstaller + ' /S _?=' + location,
    'NoModify': 'dword:00000001', 'NoRepair': 'dword:00000001',
}
if site:
    want.update({'URLInfoAbout': site, 'HelpLink': site})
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
check "uninstall key's values" key_values_right

# The version strings, as the file's properties and the task manager show them.
version_strings_right() { # version_strings_right FILE ORIGINAL_FILENAME
    local got
    got=$(wine "$helpers/version_strings.exe" "$(winepath -w "$1")" | tr -d '\r') || return 1
    local quad=$version
    while [[ ! $quad =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]]; do quad=$quad.0; done
    local want
    want=$(printf '%s\n' "Translation=041904b0" "FileVersionNumbers=$quad" "ProductVersionNumbers=$quad" \
        "CompanyName=$publisher" "FileDescription=$app_name" "FileVersion=$version" \
        "LegalCopyright=$copyright" "OriginalFilename=$2" "ProductName=$app_name" "ProductVersion=$version")
    # The installer has no InternalName.
    if [ "$(echo "$got" | grep -v '^InternalName=')" != "$want" ]; then
        diff <(echo "$want") <(echo "$got") | sed 's/^/  /'
        return 1
    fi
    echo "$got" | grep -E '^(FileDescription|LegalCopyright)=' | sed 's/^/  /'
}
if [ -n "$helpers" ]; then
    check "the installed program's version strings" version_strings_right "$install_dir/batten-weight.exe" batten-weight.exe
    check "setup.exe's version strings" version_strings_right "$setup" "$(basename "$setup")"
fi

# The installed program: its window up, then closed as a user closes it.
run_program() { # run_program EXE -> the program's window found and closed with Alt+F4, exit code 0
    local window
    start_program "$1" || return 1
    window=$(xdotool search --onlyvisible --class batten-weight.exe | head -n 1)
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    program_closed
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

# The entry's QuietUninstallString, run as a package manager runs it: the
# program, then its arguments.
quiet_uninstall() { # quiet_uninstall -> the uninstaller's exit code, its standard error in $work/uninstall.err
    local command exe arguments
    command=$(key_value QuietUninstallString)
    exe=${command#\"}
    exe=${exe%%\"*}
    arguments=${command#\""$exe"\" }
    # "/S" and "_?=DIR", which takes the rest of the line.
    wine "$exe" "${arguments%% *}" "${arguments#* }" 2> "$work/uninstall.err"
}

# Everything the installation made, to compare after a refusal.
state() {
    listing
    (cd "$install_dir" && md5sum ./*)
    export_key "$key" state.reg && key_values state.reg
}
# Another program holds the installed program's file open: setup and the
# uninstaller change nothing, say why and end with exit code 2.
held_file_refused() { # held_file_refused "setup"|"uninstall" TEXT
    local status=0
    state > "$work/state.before"
    if [ "$1" = setup ]; then
        wine "$setup" /S 2> "$work/refusal.err" || status=$?
    else
        quiet_uninstall || status=$?
        mv "$work/uninstall.err" "$work/refusal.err"
    fi
    state > "$work/state.after"
    echo "  exit code $status; standard error: $(grep -v '^wine\|^[0-9a-f]*:' "$work/refusal.err" | tr -d '\r' | head -n 3)"
    [ "$status" = 2 ] && grep -q "$2" "$work/refusal.err" && diff "$work/state.before" "$work/state.after"
}
hold_program_file() {
    mkfifo "$work/holder.in"
    wine "$helpers/file_holder.exe" "$(winepath -w "$install_dir/batten-weight.exe")" \
        < "$work/holder.in" > "$work/holder.out" 2>/dev/null &
    holder_pid=$!
    exec 4> "$work/holder.in"
    holder_holds() { grep -q '^held' "$work/holder.out"; }
    until_seen holder_holds
}
release_program_file() {
    exec 4>&-
    wait "$holder_pid"
    holder_pid=""
}
if [ -n "$helpers" ]; then
    check "the program's file held open by another program" hold_program_file
    check "held: setup.exe /S refuses with exit code 2, says why, changes nothing" \
        held_file_refused setup "Установка прервана, ничего не изменено"
    check "held: the QuietUninstallString refuses with exit code 2, says why, changes nothing" \
        held_file_refused uninstall "Удаление прервано, ничего не удалено"
    check "the program's file released" release_program_file
fi

# Uninstalled: nothing of the installation left. The uninstaller ends
# before its last step, the removal of its own file or copy: every process
# of the prefix has ended when the server has.
uninstalled() {
    wineserver -w
    check "uninstalled: the folder is gone" test ! -e "$install_dir"
    check "uninstalled: the shortcut is gone" test ! -e "$shortcut"
    check "uninstalled: the key is gone" bash -c "! wine reg query '$key' > /dev/null 2>&1"
    listing > "$work/after"
    check "uninstalled: the prefix's files are those from before the installation" diff "$work/before" "$work/after"
}

check "the installed program started again" start_program "$install_dir/batten-weight.exe"
start=$(now)
check "the QuietUninstallString, the program running, ends with exit code 0" quiet_uninstall
echo "uninstallation: $(( $(now) - start )) ms"
check "the running program closed by the uninstallation" program_closed
uninstalled

# A failure box of the program up: "abc" typed over the selected start text
# of the first box, the focused one, then a click on "Расчет" (Button1 at
# 184, 184, 97 x 25 in the client area, which is the X window's under the
# window manager's frame).
failure_box_up() {
    local window
    window=$(xdotool search --onlyvisible --class batten-weight.exe | head -n 1)
    xdotool windowactivate --sync "$window" type abc
    xdotool mousemove --sync --window "$window" 232 196 click 1
    two_windows() { [ "$(xdotool search --onlyvisible --name "^$app_name\$" | wc -l)" -ge 2 ]; }
    until_seen two_windows
}
check "setup.exe /S once more ends with exit code 0" wine "$setup" /S
check "the installed program started once more" start_program "$install_dir/batten-weight.exe"
check "the program shows a failure box" failure_box_up
start=$(now)
check "uninstall.exe /S, the program running with its failure box up, ends with exit code 0" \
    wine "$install_dir/uninstall.exe" /S
returned=$(now)
# It returns once it has started its copy in %TEMP%, which does the work.
check "the running program closed by uninstall.exe" program_closed
wineserver -w
echo "uninstallation: returned after $((returned - start)) ms, all done after $(( $(now) - start )) ms"
uninstalled

# The version before installed into another folder and running; this one
# installed into the usual folder: the other program closed, its folder
# gone, one entry.
elsewhere_windows='C:\batten-weight-elsewhere'
elsewhere=$(winepath -u "$elsewhere_windows")
check "setup.exe /S of version $(version_of "$first_setup") into $elsewhere_windows ends with exit code 0" \
    wine "$first_setup" /S "/D=$elsewhere_windows"
check "the program in $elsewhere_windows started" start_program "$elsewhere/batten-weight.exe"
check "setup.exe /S of version $version into the usual folder, the other running, ends with exit code 0" \
    wine "$setup" /S "/D=$install_location"
check "the program in $elsewhere_windows closed by the installation" program_closed
wineserver -w
check "the other folder is gone" test ! -e "$elsewhere"
check "one entry \"$app_name\" among the installed programs, the key $id" one_entry
check "the entry names the usual folder" test "$(key_value InstallLocation)" = "$install_location"
check "the QuietUninstallString ends with exit code 0" quiet_uninstall
uninstalled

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
