#!/usr/bin/env bash
# The Windows installer under Wine, as a user runs it silently:
#   installer_wine.sh SETUP_EXE
# For the current user (/CurrentUser) and, as Wine runs programs elevated,
# for all users (no switch): the installer puts the saver with its sound
# folder into a folder of its own, selects it as the screen saver and lists
# an uninstaller; the installed saver plays its cues from where it landed;
# the silent uninstall removes every file and the entry, and clears the
# selection that pointed at it.
set -u
setup="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=wine_env.sh
. "$here/wine_env.sh"

tmp="$(mktemp -d)"
trap 'wine_env_cleanup; rm -rf "$tmp"' EXIT
trap "exit 1" INT TERM HUP
fail() { echo "FAIL [$mode]: $*"; [ -s "$tmp/saver.log" ] && sed 's/^/    /' "$tmp/saver.log"; exit 1; }
note() { echo "  $*"; }

[ -f "$setup" ] || { echo "FAIL: $setup is missing"; exit 1; }
mode="set-up"
wine_env_start "$tmp" || exit 1

uninst='Software\Microsoft\Windows\CurrentVersion\Uninstall\SnakesLadders'
desktop='HKCU\Control Panel\Desktop'
# A value of the registry, or nothing.
reg_value() {
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# The uninstaller works from a copy of itself, which ends later: waits (up
# to 30 s) until the folder has gone.
uninstall() {
    wine "$1/Uninstall.exe" /S >/dev/null 2>&1
    for _ in $(seq 300); do [ -e "$1" ] || return 0; sleep 0.1; done
}

for mode in current-user all-users; do
    echo "case installer-$mode"
    if [ "$mode" = current-user ]; then root=HKCU; switch=(/CurrentUser); else root=HKLM; switch=(); fi
    wine_reg delete "$desktop" /v SCRNSAVE.EXE /f
    wine "$setup" /S "${switch[@]}" >/dev/null 2>&1 || fail "the installer failed"

    where="$(reg_value "$root\\$uninst" InstallLocation)"
    [ -n "$where" ] || fail "no uninstall entry under $root"
    dir="$(winepath -u "$where" 2>/dev/null)"
    note "installed into $where"
    case "$mode" in
        current-user) [[ "$where" == *'\AppData\Local\Programs\SnakesLadders' ]] || fail "not in the user's programs: $where" ;;
        all-users) [[ "$where" == *'\Program Files\SnakesLadders' ]] || fail "not in Program Files: $where" ;;
    esac
    for f in SnakesLadders.scr LICENSE.txt README.txt Uninstall.exe sound/start.wav sound/mu.wav sound/finish.wav; do
        [ -f "$dir/$f" ] || fail "$f is not installed"
    done
    [ "$(reg_value "$root\\$uninst" DisplayVersion)" = "$("$here/../../scripts/version")" ] ||
        fail "the entry's version: $(reg_value "$root\\$uninst" DisplayVersion)"
    reg_value "$root\\$uninst" UninstallString | grep -q 'Uninstall.exe' || fail "no UninstallString"

    # Selected: the system starts the installed saver.
    selected="$(reg_value "$desktop" SCRNSAVE.EXE)"
    [ -n "$selected" ] || fail "the saver is not selected"
    [ "$(readlink -f "$(winepath -u "$selected" 2>/dev/null)")" = "$(readlink -f "$dir/SnakesLadders.scr")" ] ||
        fail "SCRNSAVE.EXE is $selected"
    note "selected as the screen saver: $selected"

    # The installed saver plays its cues from the sound folder beside it.
    wine_reg add 'HKCU\Software\SnakesLadders.scr\Settings' /v Music /d 1 /f
    rm -f "$tmp/saver.log"
    SNAKES_LADDERS_LOG="Z:${tmp//\//\\}\\saver.log" wine "$selected" /s >/dev/null 2>&1 &
    saver=$!
    for _ in $(seq 400); do
        grep -q '^sound ' "$tmp/saver.log" 2>/dev/null && break
        sleep 0.05
    done
    wineserver -k 2>/dev/null; wait "$saver" 2>/dev/null; wineserver -p 2>/dev/null
    cue="$(grep -m1 '^sound ' "$tmp/saver.log" | tr -d '\r')"
    [ -n "$cue" ] || fail "the installed saver played no cue"
    [ -f "$(winepath -u "${cue#sound }" 2>/dev/null)" ] || fail "its cue is not a file: $cue"
    [ "$(readlink -f "$(dirname "$(winepath -u "${cue#sound }" 2>/dev/null)")")" = "$(readlink -f "$dir/sound")" ] ||
        fail "the cue does not come from the installed sound folder: $cue"
    note "the installed saver played ${cue#sound }"
    wine_reg delete 'HKCU\Software\SnakesLadders.scr' /f

    # Uninstalled silently: no file, no entry, no selection of a removed saver.
    uninstall "$dir"
    [ ! -e "$dir" ] || fail "left after the uninstall: $(find "$dir" | head)"
    [ -z "$(reg_value "$root\\$uninst" InstallLocation)" ] || fail "the uninstall entry stays"
    [ -z "$(reg_value "$desktop" SCRNSAVE.EXE)" ] || fail "SCRNSAVE.EXE still names $(reg_value "$desktop" SCRNSAVE.EXE)"
    note "uninstalled: no file, no entry, no selection"
done

# The selection of another saver is the user's own: the uninstall keeps it.
mode=other-saver
echo "case installer-$mode"
wine "$setup" /S /CurrentUser >/dev/null 2>&1 || fail "the installer failed"
dir="$(winepath -u "$(reg_value "HKCU\\$uninst" InstallLocation)" 2>/dev/null)"
wine_reg add "$desktop" /v SCRNSAVE.EXE /d 'C:\windows\system32\other.scr' /f
uninstall "$dir"
[ ! -e "$dir" ] || fail "left after the uninstall"
[ "$(reg_value "$desktop" SCRNSAVE.EXE)" = 'C:\windows\system32\other.scr' ] || fail "another saver's selection was cleared"
note "another saver's selection stays"
echo "PASS: installer"
