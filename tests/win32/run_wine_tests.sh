#!/usr/bin/env bash
# The Windows saver under Wine on a virtual X display. Usage:
#   run_wine_tests.sh SCR_DIR [CASE...]
# SCR_DIR holds SnakesLadders.scr, its sound folder and test-helpers/
# (wine_probe.exe, password.cpl). Each run makes a Wine prefix of its own and
# removes it afterwards; every case starts from an empty settings store.
# Cases: units errorbox fullscreen fullscreen-dpi144 fullscreen-dpi192 memory-4k mouse second-copy preview options-ok
#        options-short-name options-sound options-nosound options-cancel manifest
#        password-fail-then-pass password-missing password-planted change-password
set -u

scr_dir="$(cd "$1" && pwd)"
shift
cases=("$@")
[ ${#cases[@]} -eq 0 ] && cases=(units errorbox fullscreen fullscreen-dpi144 fullscreen-dpi192 memory-4k mouse second-copy preview options-ok
                                 options-short-name options-sound options-nosound options-cancel manifest
                                 password-fail-then-pass password-missing password-planted change-password)

tmp="$(mktemp -d)"
# shellcheck source=wine_env.sh
. "$(dirname "$0")/wine_env.sh"
sized_xvfb_pid=""   # a display of a given size, for one case
cleanup() {
    wine_env_cleanup
    if [ -n "$sized_xvfb_pid" ]; then
        kill -TERM "$sized_xvfb_pid" 2>/dev/null
        for _ in $(seq 40); do kill -0 "$sized_xvfb_pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$sized_xvfb_pid" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
# A signal ends the run through the clean-up above.
trap "exit 1" INT TERM HUP

failures=0
current=""
fail() {
    echo "FAIL [$current]: $*"
    [ -s "$log" ] && { echo "  saver's log:"; sed 's/^/    /' "$log"; }
    failures=$((failures + 1))
    return 1
}
note() { echo "  $*"; }

for f in "$scr_dir/SnakesLadders.scr" "$scr_dir/test-helpers/wine_probe.exe" \
         "$scr_dir/test-helpers/password.cpl" "$scr_dir/test-helpers/win32_unit_tests.exe"; do
    [ -f "$f" ] || { echo "FAIL: $f is missing (build the mingw-w64 sub-build first)"; exit 1; }
done

# ---- The display and the prefix ------------------------------------------------
wine_env_start "$tmp" || exit 1
reg() { wine_reg "$@"; }

install="$WINEPREFIX/drive_c/saver"
mkdir -p "$install"
cp "$scr_dir/SnakesLadders.scr" "$install/"
cp -r "$scr_dir/sound" "$install/" 2>/dev/null
saver='C:\saver\SnakesLadders.scr'
# The system folder, where the saver takes password.cpl from.
system32="$WINEPREFIX/drive_c/windows/system32"
probe() { wine "$scr_dir/test-helpers/wine_probe.exe" "$@" 2>/dev/null | tr -d '\r'; }
title="Snakes and Ladders"
options_caption="Zarvo Snakes and Ladders Screen Saver Options"
settings_key='HKCU\Software\SnakesLadders.scr\Settings'

# A fresh start for each case: no settings, no password, no test library.
log=""
begin() {
    current="$1"
    echo "case $current"
    reg delete 'HKCU\Software\SnakesLadders.scr' /f
    reg delete 'HKCU\Control Panel\Desktop' /v ScreenSaveUsePassword /f
    reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f
    local d
    for d in "$install" "$system32"; do
        rm -f "$d/password.cpl" "$d/password-answer.txt" "$d/password-calls.txt"
    done
    rm -f "$install/mpr.dll"
    [ -d "$install/sound" ] || cp -r "$scr_dir/sound" "$install/"
    log="$tmp/$current.log"
    rm -f "$log"
    export SNAKES_LADDERS_LOG="Z:${log//\//\\}"
}

# Waits (up to 20 s) until the saver's log has a line matching $1.
wait_log() {
    for _ in $(seq 400); do
        grep -q -- "$1" "$log" 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}

# Presses a key on the saver's window until $1 shows in its log (the first
# presses may fall in the half second after the load, which ignores input).
press_until() {
    for _ in $(seq 40); do
        probe key "$title" >/dev/null
        for _ in $(seq 10); do
            grep -q -- "$1" "$log" 2>/dev/null && return 0
            sleep 0.05
        done
    done
    return 1
}

start_saver() {
    wine "$saver" "$@" >/dev/null 2>&1 &
    saver_pid=$!
}

# The wine process that runs the saver has ended (within 20 s).
saver_ended() {
    for _ in $(seq 400); do
        kill -0 "$saver_pid" 2>/dev/null || return 0
        sleep 0.05
    done
    return 1
}

saver_pid=""
stop_saver() {
    [ -n "$saver_pid" ] || return 0
    kill -0 "$saver_pid" 2>/dev/null || return 0
    wineserver -k 2>/dev/null
    wait "$saver_pid" 2>/dev/null
    wineserver -p 2>/dev/null
}

# The lines of the log from the first one matching $1 on.
log_after() { sed -n "/$1/,\$p" "$log"; }

# ---- Cases ------------------------------------------------------------------------

case_units() {
    local out rc=0
    wine "$scr_dir/test-helpers/win32_unit_tests.exe" >"$tmp/units.out" 2>"$tmp/units.err" || rc=$?
    out="$(tr -d '\r' <"$tmp/units.out")"
    # What Wine said goes with a failure: an empty result is otherwise silent.
    echo "$out" | grep -qx "unit checks passed" ||
        { fail "$out (exit $rc; $(tail -n 5 "$tmp/units.err" | tr '\n' ' '))"; return; }
    note "registry texts, settings store, twip mapping, text conversion"
}

case_errorbox() {
    local raw out
    for raw in "/x" " /x " "/?"; do
        probe run 20000 "$saver" "$raw" >"$tmp/run.out" &
        local run_pid=$!
        out="$(probe box "$title" 20000)"
        wait "$run_pid"
        echo "$out" | grep -qxF "text: Unknown command-line arguments: [$raw]" ||
            { fail "box for [$raw] says: $out"; return; }
        echo "$out" | grep -qxF "button: OK" || { fail "box for [$raw] has no OK: $out"; return; }
        [ "$(echo "$out" | grep -c '^button:')" = 1 ] || { fail "more than one button: $out"; return; }
        echo "$out" | grep -qxF "icon 1" || { fail "box for [$raw] has no icon"; return; }
        grep -qxF "exit 2" "$tmp/run.out" || { fail "exit status: $(cat "$tmp/run.out")"; return; }
        note "[$raw]: the error box, exact text, one OK"
    done
}

# Pixel (x, y) of the screen, "RRGGBB".
pixel() { probe pixel "$1" "$2"; }

# Where square s is sampled, in pixels, at num/den twips a pixel on the
# 1024 x 768 screen: the game start centres the 12000 x 9000-twip board on
# the screen's size in twips, so the board frame sits at
# ((1024 tpp - 12000) / 2, (768 tpp - 9000) / 2); square s lies at
# 360 + 840 column, 7800 - 840 row inside it, rows running left to right and
# back. Sampled 90 twips in from its top left corner: inside its border,
# clear of its number and of the tokens.
square_xy() {
    local s=$1 num=$2 den=${3:-1} row col fx fy
    fx=$(( (1024 * num / den - 12000) / 2 ))
    fy=$(( (768 * num / den - 9000) / 2 ))
    row=$(( (s - 1) / 10 ))
    if [ $((row % 2)) -eq 0 ]; then col=$(( s - 1 - 10 * row )); else col=$(( 10 * (row + 1) - s )); fi
    echo "$(( (fx + 360 + 840 * col + 90) * den / num )) $(( (fy + 7800 - 840 * row + 90) * den / num ))"
}

# Runs /s with the Flag colouring on the deep blue backdrop (fixed colours:
# orange top rows, white middle with a navy ring, green below) and checks
# the window's place and the given "x y RRGGBB what" samples.
fullscreen_run() {
    reg add "$settings_key" /v Board_Color /d 2 /f
    reg add "$settings_key" /v "Background Colour" /d 2 /f
    start_saver /s
    probe wait-window "$title" 20000 >/dev/null || { fail "no game window"; stop_saver; return 1; }
    wait_log "full screen shown" || { fail "not shown"; stop_saver; return 1; }
    local info
    info="$(probe window-info "$title")"
    echo "$info" | grep -qx "rect 0 0 1024 768" || { fail "window place: $info"; stop_saver; return 1; }
    echo "$info" | grep -qx "topmost 1" || { fail "not topmost: $info"; stop_saver; return 1; }
    echo "$info" | grep -qx "taskbar-button 0" ||
        { fail "a task-bar button for the saver: $info"; stop_saver; return 1; }
    # The window may not have painted yet: each pixel gets a few seconds.
    local c x y want what got
    for c in "$@"; do
        read -r x y want what <<<"$c"
        for _ in $(seq 25); do
            got="$(probe pixel "$x" "$y")"
            [ "$got" = "$want" ] && break
            sleep 0.1
        done
        [ "$got" = "$want" ] || { fail "$what at ($x, $y) is $got, not $want"; stop_saver; return 1; }
    done
}

case_fullscreen_dpi144() {
    # 150 %: 144 dots per inch, 10 twips a pixel. The board is larger than
    # the screen now; these squares are on it.
    reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f
    fullscreen_run \
        "$(square_xy 10 10) 00C000 square-10" "$(square_xy 29 10) 00C000 square-29" \
        "$(square_xy 35 10) 000080 square-35" "$(square_xy 65 10) 000080 square-65" \
        "$(square_xy 52 10) FFFFFF square-52" "$(square_xy 32 10) FFFFFF square-32" \
        "$(square_xy 75 10) FF8000 square-75" "$(square_xy 86 10) FF8000 square-86" || return
    note "at 144 DPI the squares lie where 10 twips a pixel puts them"
    press_until "^end" || { fail "a key did not end the run"; stop_saver; return; }
    saver_ended || fail "the process did not end"
}

# Repeats a probe command until $1 shows in the saver's log.
probe_until() {
    local want=$1
    shift
    for _ in $(seq 40); do
        probe "$@" >/dev/null
        for _ in $(seq 10); do
            grep -q -- "$want" "$log" 2>/dev/null && return 0
            sleep 0.05
        done
    done
    return 1
}

case_mouse() {
    # A real move (more than a twip either way) ends the run; so does a click.
    # The first move over the window only records where the mouse is.
    local round
    for round in move click; do
        rm -f "$log"
        start_saver /s
        wait_log "full screen shown" || { fail "not shown"; stop_saver; return; }
        if [ "$round" = move ]; then
            local x=10
            for _ in $(seq 40); do
                x=$(( x == 10 ? 40 : 10 ))
                probe mouse "$title" "$x" 20 >/dev/null
                sleep 0.2
                grep -qx "end" "$log" && break
            done
        else
            probe_until "^end" press "$title" 10 20
        fi
        grep -qx "end" "$log" || { fail "a mouse $round did not end the run"; stop_saver; return; }
        saver_ended || { fail "the process did not end"; stop_saver; return; }
        note "a mouse $round ends the run"
    done
}

case_second_copy() {
    start_saver /s
    local first=$saver_pid
    wait_log "full screen shown" || { fail "not shown"; stop_saver; return; }
    # Beside the first copy, a second one runs too...
    probe run 20000 "$saver" "/s" >"$tmp/run.out" &
    local second=$!
    for _ in $(seq 400); do
        [ "$(grep -c '^full screen shown' "$log")" = 2 ] && break
        sleep 0.05
    done
    [ "$(grep -c '^full screen shown' "$log")" = 2 ] || { fail "the second copy did not run"; stop_saver; return; }
    note "two full-screen runs side by side both run"
    # ...unless a window captioned "Running Screen Saver" is on the desktop.
    probe hold "Running Screen Saver" 20000 >"$tmp/hold.out" &
    local holder=$!
    for _ in $(seq 200); do grep -qs held "$tmp/hold.out" && break; sleep 0.05; done
    probe run 20000 "$saver" "/s" >"$tmp/run3.out"
    grep -qxF "exit 0" "$tmp/run3.out" || { fail "third copy: $(cat "$tmp/run3.out")"; stop_saver; return; }
    # The second and the third copy each found the first running.
    [ "$(grep -c '^another saver is running' "$log")" = 2 ] || { fail "the third copy did not see the others"; stop_saver; return; }
    [ "$(grep -c '^full screen shown' "$log")" = 2 ] || { fail "the third copy showed a window"; stop_saver; return; }
    kill "$holder" 2>/dev/null
    saver_pid=$first
    stop_saver
    wait "$second" 2>/dev/null
    note "with a window captioned \"Running Screen Saver\" a further copy ends at once"
}

case_fullscreen_dpi192() {
    # 200 %: 192 dots per inch, 7.5 twips a pixel, a ratio that is no whole
    # number.
    reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f
    fullscreen_run \
        "$(square_xy 11 15 2) 00C000 square-11" "$(square_xy 26 15 2) 00C000 square-26" \
        "$(square_xy 35 15 2) 000080 square-35" "$(square_xy 44 15 2) 000080 square-44" \
        "$(square_xy 52 15 2) FFFFFF square-52" "$(square_xy 68 15 2) FFFFFF square-68" \
        "$(square_xy 73 15 2) FF8000 square-73" "$(square_xy 77 15 2) FF8000 square-77" || return
    note "at 192 DPI the squares lie where 7.5 twips a pixel puts them"
    press_until "^end" || { fail "a key did not end the run"; stop_saver; return; }
    saver_ended || fail "the process did not end"
}

case_fullscreen() {
    fullscreen_run "3 3 32329B backdrop" \
        "$(square_xy 100 15) FF8000 square-100" "$(square_xy 91 15) FF8000 square-91" \
        "$(square_xy 35 15) 000080 square-35" "$(square_xy 57 15) 000080 square-57" \
        "$(square_xy 41 15) FFFFFF square-41" "$(square_xy 60 15) FFFFFF square-60" \
        "$(square_xy 10 15) 00C000 square-10" "$(square_xy 20 15) 00C000 square-20" || return
    note "window covers the screen, topmost, no task-bar button; backdrop and board squares where the layout puts them"

    press_until "^end" || { fail "a key did not end the run"; stop_saver; return; }
    saver_ended || { fail "the process did not end"; stop_saver; return; }
    local tail
    tail="$(log_after "full screen shown")"
    echo "$tail" | grep -qx "cursor shown" || { fail "cursor not restored"; return; }
    echo "$tail" | grep -qx "saver not running" || { fail "running flag not cleared"; return; }
    grep -qx "cursor hidden" "$log" || { fail "cursor never hidden"; return; }
    note "a key after the grace ends the run; cursor shown, running flag cleared"
}

case_preview() {
    local out
    out="$(probe preview "$saver" 20000)"
    local want
    for want in "parent 1" "child-style 1" "size 152 112 of 152 112" "visible 1" "same-process 1" \
                "exit 0"; do
        echo "$out" | grep -qxF "$want" || { fail "preview: wanted '$want' in: $out"; return; }
    done
    grep -q "^cursor" "$log" 2>/dev/null && { fail "the preview touched the cursor"; return; }
    note "child of the host window, its client size, ended with the host"
    # No window by that number, or no number: refused, nothing shown.
    local raw
    for raw in "/p 1" "/p" "/l 99999999999"; do
        probe run 20000 "$saver" "$raw" >"$tmp/run.out"
        grep -qxF "exit 2" "$tmp/run.out" || { fail "[$raw]: $(cat "$tmp/run.out")"; return; }
    done
    [ "$(grep -c '^preview shown' "$log")" = 1 ] || { fail "embedded anyway"; return; }
    [ "$(grep -c '^refused' "$log")" = 3 ] || { fail "not refused: $(cat "$log")"; return; }
    note "/p 1, /p and a number beyond 32 bits are refused"
}

# The nine values under the settings key, "name=value" lines sorted.
stored_settings() {
    wine reg query "$settings_key" 2>/dev/null | tr -d '\r' |
        sed -n 's/^    \(.*\)    REG_SZ    \(.*\)$/\1=\2/p; s/^    \(.*\)    REG_SZ$/\1=/p' | sort
}

# The Linux process of this prefix that runs the saver (other prefixes may
# run one too).
saver_process() {
    local p
    for p in $(pgrep -f 'SnakesLadders\.scr' || true); do
        tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            { echo "$p"; return 0; }
    done
    return 1
}

# Private dirty memory (kB) of /s on a screen of the given size, read a few
# seconds into the first game. The prefix's programs restart on a display
# of that size, and go back to the test display afterwards.
dirty_at() {
    local size=$1 n kb="" main_display=$DISPLAY
    wineserver -k 2>/dev/null
    n=$((${DISPLAY#:} + 1))
    while [ -e "/tmp/.X${n}-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -noreset -screen 0 "${size}x24" -nolisten tcp 2>>"$tmp/xvfb.log" &
    sized_xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
    wineserver -p 2>/dev/null
    rm -f "$log"
    start_saver /s
    if wait_log "full screen shown"; then
        sleep 4
        local pid
        pid="$(saver_process)" &&
            kb="$(awk '/^Private_Dirty:/{print $2}' "/proc/$pid/smaps_rollup")"
    fi
    stop_saver
    wineserver -k 2>/dev/null
    kill "$sized_xvfb_pid" 2>/dev/null
    wait "$sized_xvfb_pid" 2>/dev/null
    sized_xvfb_pid=""
    export DISPLAY=$main_display
    wineserver -p 2>/dev/null
    [ -n "$kb" ] && echo "$kb"
}

case_memory_4k() {
    # The memory the saver's pixels take is the board frame's, whatever the
    # size of the screen: 3840 x 2160 costs at most 2 MiB more than
    # 1280 x 1024.
    local small big
    small="$(dirty_at 1280x1024)" || { fail "no reading at 1280x1024"; return; }
    big="$(dirty_at 3840x2160)" || { fail "no reading at 3840x2160"; return; }
    [ $((big - small)) -le 2048 ] ||
        { fail "private dirty $small kB at 1280x1024, $big kB at 3840x2160"; return; }
    note "private dirty $small kB at 1280x1024, $big kB at 3840x2160"
}

case_options_ok() {
    start_saver /c
    probe wait-window "$options_caption" 20000 >/dev/null ||
        { fail "no options dialog"; stop_saver; return; }
    # Board Color (the first list) to "Flag"; the creator list (the
    # seventh) typed with a trailing blank, which must be kept.
    probe select "$options_caption" 0 "Flag" >/dev/null || { fail "select"; stop_saver; return; }
    probe select "$options_caption" 5 "Bexlan" >/dev/null || { fail "select"; stop_saver; return; }
    probe type "$options_caption" 6 "korin " >/dev/null || { fail "type"; stop_saver; return; }
    probe click "$options_caption" "OK" >/dev/null
    saver_ended || { fail "OK did not end the program"; stop_saver; return; }
    local got want
    got="$(stored_settings)"
    want="$(printf '%s\n' "Background Colour=0" "Board_Color=2" "Creator=korin " "Game_Type=0" \
                         "Music=0" "ONE=0" "Result Time=0" "Walk=0" "Winner=2" | sort)"
    [ "$got" = "$want" ] || { fail "stored: $(echo "$got" | tr '\n' ';') wanted: $(echo "$want" | tr '\n' ';')"; return; }
    note "OK wrote the nine values, the typed creator exactly"
}

case_options_short_name() {
    # Started by its short name, the saver keeps its settings under its long
    # name: one key, whichever name the system starts it by.
    local short
    short="$(probe short-path "$saver")" || { fail "no short name for $saver"; return; }
    [ "$short" != "$saver" ] || { fail "the short name is the long one"; return; }
    wine "$short" /c >/dev/null 2>&1 &
    saver_pid=$!
    probe wait-window "$options_caption" 20000 >/dev/null ||
        { fail "no options dialog"; stop_saver; return; }
    probe click "$options_caption" "OK" >/dev/null
    saver_ended || { fail "OK did not end the program"; stop_saver; return; }
    [ "$(stored_settings | wc -l)" = 9 ] || { fail "nothing under $settings_key"; return; }
    local base="${short##*\\}"
    wine reg query "HKCU\\Software\\${base%.*}.scr" >/dev/null 2>&1 &&
        { fail "settings written under the short name ${base%.*}.scr"; return; }
    note "started as $short, OK wrote the nine values under the long name's key"
}

case_options_sound() {
    start_saver /c
    probe wait-window "$options_caption" 20000 >/dev/null ||
        { fail "no options dialog"; stop_saver; return; }
    # Sound off at first: Test Sound shows, disabled.
    [ "$(probe state "$options_caption" "Test Sound")" = "shown 1 enabled 0" ] ||
        { fail "Test Sound with sound off: $(probe state "$options_caption" "Test Sound")"; stop_saver; return; }
    probe click "$options_caption" "On" >/dev/null
    local state=""
    for _ in $(seq 100); do
        state="$(probe state "$options_caption" "Test Sound")"
        [ "$state" = "shown 1 enabled 1" ] && break
        sleep 0.05
    done
    [ "$state" = "shown 1 enabled 1" ] || { fail "On did not enable Test Sound: $state"; stop_saver; return; }
    probe click "$options_caption" "Test Sound" >/dev/null
    wait_log '^sound .*\\sound\\start\.wav$' || { fail "Test Sound played nothing"; stop_saver; return; }
    probe select "$options_caption" 2 "Walk2" >/dev/null || { fail "select Walk2"; stop_saver; return; }
    probe click "$options_caption" "OK" >/dev/null
    saver_ended || { fail "OK did not end the program"; stop_saver; return; }
    local got
    got="$(stored_settings | grep -E '^(Music|Walk)=' | tr '\n' ' ')"
    [ "$got" = "Music=1 Walk=2 " ] || { fail "stored $got"; return; }
    note "On enables Test Sound, which plays the start cue; OK stores Music 1 and the walk"
}

case_options_nosound() {
    rm -rf "$install/sound"
    start_saver /c
    probe wait-window "$options_caption" 20000 >/dev/null ||
        { fail "no options dialog"; stop_saver; return; }
    local what
    for what in "On" "Off" "Test Sound"; do
        probe state "$options_caption" "$what" | grep -q "^shown 0" ||
            { fail "'$what' shows without the sound folder"; stop_saver; return; }
    done
    probe click "$options_caption" "OK" >/dev/null
    saver_ended || { fail "OK did not end the program"; stop_saver; return; }
    local got
    got="$(stored_settings | grep -E '^(Music|Walk)=' | tr '\n' ' ')"
    [ "$got" = "Music=3 Walk=0 " ] || { fail "stored $got"; return; }
    note "without the sound folder the sound controls hide and OK stores Music 3, Walk 0"
}

case_options_cancel() {
    start_saver /c
    probe wait-window "$options_caption" 20000 >/dev/null ||
        { fail "no options dialog"; stop_saver; return; }
    probe select "$options_caption" 0 "Flag" >/dev/null
    # The About box comes and goes; Cancel still saves nothing.
    probe click "$options_caption" "About" >/dev/null
    probe wait-window "  About" 20000 >/dev/null || { fail "no About box"; stop_saver; return; }
    probe click "  About" "OK" >/dev/null
    probe wait-gone "  About" 20000 >/dev/null || { fail "About box stayed"; stop_saver; return; }
    probe click "$options_caption" "Cancel" >/dev/null
    saver_ended || { fail "Cancel did not end the program"; stop_saver; return; }
    wine reg query "$settings_key" >/dev/null 2>&1 && { fail "Cancel wrote: $(stored_settings | tr '\n' ';')"; return; }
    note "About opened and closed; Cancel wrote nothing"
}

case_manifest() {
    local m
    m="$(probe manifest "$saver" | tr -d '\r')"
    # Windows 7, 8, 8.1, and 10 and 11 (one entry).
    local os
    for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
              1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
        echo "$m" | grep -qi "<supportedOS Id=\"{$os}\"/>" || { fail "no supportedOS {$os}"; return; }
    done
    echo "$m" | grep -q "PerMonitorV2" || { fail "not per-monitor DPI aware"; return; }
    note "the manifest names Windows 7 to 11 and per-monitor awareness"
}

case_password_fail_then_pass() {
    reg add 'HKCU\Control Panel\Desktop' /v ScreenSaveUsePassword /d 1 /f
    # The system's check, in the system folder.
    cp "$scr_dir/test-helpers/password.cpl" "$system32/"
    echo fail >"$system32/password-answer.txt"
    start_saver /s
    wait_log "full screen shown" || { fail "not shown"; stop_saver; return; }
    # A request to close the window goes through the check too.
    probe_until "password check failed" close "$title" || { fail "close went unchecked"; stop_saver; return; }
    grep -qx "end" "$log" && { fail "a close request ended the run"; stop_saver; return; }
    press_until "password check failed" || { fail "no password check"; stop_saver; return; }
    grep -q "^fail owner" "$system32/password-calls.txt" ||
        { fail "the check was not owned by the game window"; stop_saver; return; }
    # After the failed check the cursor hides again and the game goes on.
    local after
    after="$(log_after "password check failed")"
    echo "$after" | grep -qx "cursor hidden" || { fail "cursor not hidden again"; stop_saver; return; }
    probe wait-window "$title" 1000 >/dev/null || { fail "the window went"; stop_saver; return; }
    grep -qx "end" "$log" && { fail "a failed check ended the run"; stop_saver; return; }
    note "a failed check keeps the run going, cursor hidden again"

    echo pass >"$system32/password-answer.txt"
    press_until "password check passed" || { fail "no second check"; stop_saver; return; }
    saver_ended || { fail "a passed check did not end the run"; stop_saver; return; }
    log_after "password check passed" | grep -qx "cursor shown" || { fail "cursor not restored"; return; }
    note "a passed check ends the run"
}

case_password_missing() {
    # Asked for as a number, as the desktop settings store it.
    wine reg add 'HKCU\Control Panel\Desktop' /v ScreenSaveUsePassword /t REG_DWORD /d 1 /f >/dev/null 2>&1
    start_saver /s
    wait_log "full screen shown" || { fail "not shown"; stop_saver; return; }
    press_until "password check" || { fail "no password check"; stop_saver; return; }
    # Wine cannot lock the workstation either: the run must go on.
    grep -q "password check unavailable: the saver keeps running" "$log" ||
        { fail "unexpected outcome: $(grep 'password' "$log")"; stop_saver; return; }
    log_after "password check unavailable" | grep -qx "cursor hidden" ||
        { fail "cursor not hidden again"; stop_saver; return; }
    probe wait-window "$title" 1000 >/dev/null || { fail "the window went"; stop_saver; return; }
    grep -qx "end" "$log" && { fail "the run ended unchecked"; stop_saver; return; }
    stop_saver
    note "without password.cpl and without a system lock the saver keeps running"
}

case_password_planted() {
    # Stand-ins that would pass any check and take any change request, put
    # beside the saver under the system libraries' names: the saver must
    # call neither (the system folder has no password.cpl under Wine).
    reg add 'HKCU\Control Panel\Desktop' /v ScreenSaveUsePassword /d 1 /f
    cp "$scr_dir/test-helpers/password.cpl" "$install/password.cpl"
    cp "$scr_dir/test-helpers/password.cpl" "$install/mpr.dll"
    echo pass >"$install/password-answer.txt"
    start_saver /s
    wait_log "full screen shown" || { fail "not shown"; stop_saver; return; }
    press_until "password check" || { fail "no password check"; stop_saver; return; }
    [ -e "$install/password-calls.txt" ] &&
        { fail "the password.cpl beside the saver was called: $(cat "$install/password-calls.txt")"; stop_saver; return; }
    grep -q "password check unavailable" "$log" ||
        { fail "unexpected outcome: $(grep 'password' "$log")"; stop_saver; return; }
    grep -qx "end" "$log" && { fail "the run ended unchecked"; stop_saver; return; }
    stop_saver
    note "a password.cpl beside the saver is never called; the run goes on"
    probe run 20000 "$saver" "/a 1234" >"$tmp/run.out"
    grep -qx "change password for window 1234" "$log" || { fail "no change request"; return; }
    [ -e "$install/password-calls.txt" ] &&
        { fail "the mpr.dll beside the saver was called: $(cat "$install/password-calls.txt")"; return; }
    note "nor is an mpr.dll beside it"
}

case_change_password() {
    probe run 20000 "$saver" "/a 1234" >"$tmp/run.out"
    grep -qxF "exit 0" "$tmp/run.out" || { fail "exit: $(cat "$tmp/run.out")"; return; }
    grep -qx "change password for window 1234" "$log" || { fail "no change request"; return; }
    probe run 20000 "$saver" "/a" >"$tmp/run.out"
    grep -qxF "exit 2" "$tmp/run.out" || { fail "/a without a window: $(cat "$tmp/run.out")"; return; }
    note "/a 1234 asks for the change, owned by window 1234; /a alone is refused"
}

for c in "${cases[@]}"; do
    begin "$c"
    "case_${c//-/_}"
    stop_saver 2>/dev/null
done

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all Wine cases passed"
