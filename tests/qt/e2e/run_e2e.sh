#!/usr/bin/env bash
# End-to-end runs of the real saver under a virtual X display, driven by
# xdotool. Usage: run_e2e.sh SAVER HOST_WINDOW PAMTEST_SAVER CASE
set -u

saver="$1"
host_window="$2"
pam_saver="$3"
case_name="$4"

tmp="$(mktemp -d)"
pids=()
xvfb_pid=""
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    # Xvfb is asked to end, so that it takes its lock and socket with it.
    if [ -n "$xvfb_pid" ]; then
        kill -TERM "$xvfb_pid" 2>/dev/null
        for _ in $(seq 40); do kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -s "$tmp/xvfb.log" ] && { echo "Xvfb said:"; tail -n 5 "$tmp/xvfb.log"; }
    exit 1
}
note() { echo "  $*"; }

export XDG_CONFIG_HOME="$tmp/config"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset XSCREENSAVER_WINDOW

# Starts a virtual display and waits until it answers. Each run takes a
# number of its own, away from the ones the runs before it have just given
# back (a server that is still going away can answer for a moment).
start_x() {
    local n=$((100 + $$ % 800))
    for _ in $(seq 20); do
        n=$((n + 1))
        [ -e "/tmp/.X${n}-lock" ] && continue
        Xvfb ":$n" -noreset -screen 0 "${1:-1024x768}x24" -nolisten tcp 2>>"$tmp/xvfb.log" &
        xvfb_pid=$!
        export DISPLAY=":$n"
        for _ in $(seq 100); do
            xdpyinfo >/dev/null 2>&1 && return 0
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -9 "$xvfb_pid" 2>/dev/null
    done
    fail "Xvfb did not start"
}

# Waits up to 30 s until a window with exactly this name is visible; prints
# its id.
find_window() {
    local name="$1" id deadline=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$deadline" ]; do
        id="$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# Waits up to $2 seconds for a child process to end; its exit status is
# left in $status.
status=""
wait_exit() {
    local pid="$1" limit="${2:-5}"
    for _ in $(seq $((limit * 20))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            status=$?
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# Waits until a window holds a child window; prints the child's id.
embedded_child() {
    local parent="$1" child
    for _ in $(seq 100); do
        child="$(xwininfo -children -id "$parent" | awk '/^ +0x/{print $1; exit}')"
        [ -n "$child" ] && { echo "$child"; return 0; }
        sleep 0.05
    done
}

geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h "+" x "+" y}'
}

case "$case_name" in
fullscreen)
    start_x 1024x768
    t0=$(date +%s%N)
    "$saver" /s 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    id="$(find_window "Snakes and Ladders")" || { cat "$tmp/err"; fail "no saver window"; }
    xdotool key a
    t1=$(date +%s%N)
    [ "$(geometry_of "$id")" = "1024x768+0+0" ] || fail "window does not cover the screen: $(geometry_of "$id")"
    sleep 1
    if [ $(( (t1 - t0) / 1000000 )) -lt 450 ]; then
        kill -0 "$pid" 2>/dev/null || fail "a key inside the grace ended the run"
    else
        note "key came $(( (t1 - t0) / 1000000 )) ms after the start; the grace check is left to the unit tests"
    fi
    kill -0 "$pid" 2>/dev/null || fail "the saver ended by itself"
    xdotool key b
    wait_exit "$pid" 5 || fail "a key after the grace did not end the run"
    [ "$status" = 0 ] || fail "exit status $status"
    [ ! -s "$tmp/err" ] || { cat "$tmp/err"; fail "the saver wrote to standard error"; }
    ;;
mousemove)
    start_x 800x600
    xdotool mousemove 400 300
    SNAKES_LADDERS_LOG="$tmp/log" "$saver" /s &
    pid=$!; pids+=($pid)
    find_window "Snakes and Ladders" >/dev/null || fail "no saver window"
    sleep 1
    xdotool mousemove 400 300   # no move at all
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { tail -n 5 "$tmp/log"; fail "standing still ended the run"; }
    # A real mouse sends a stream of moves. Moves that queue up while a roll
    # holds the saver arrive as one, and moves over a label go nowhere, so
    # keep moving over the board for a while.
    for step in $(seq 30); do
        xdotool mousemove $((100 + 13 * step)) $((450 - 11 * step))
        sleep 0.25
        kill -0 "$pid" 2>/dev/null || break
    done
    wait_exit "$pid" 5 || { tail -n 5 "$tmp/log"; fail "a real mouse move did not end the run"; }
    ;;
preview)
    start_x 1024x768
    coproc HOST { "$host_window" 152 112; }
    pids+=($HOST_PID)
    read -r parent <&"${HOST[0]}"
    "$saver" /p "$parent" &
    pid=$!; pids+=($pid)
    child="$(embedded_child "$parent")"
    [ -n "$child" ] || fail "nothing embedded in the host window"
    sleep 0.5
    size="$(xwininfo -id "$child" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h}')"
    [ "$size" = "152x112" ] || fail "preview is $size, not the host window's 152x112"
    xdotool mousemove 20 20 click 1 key a
    sleep 0.7
    kill -0 "$pid" 2>/dev/null || fail "input ended the preview"
    echo >&"${HOST[1]}"   # the host destroys its window
    wait_exit "$pid" 5 || fail "the preview outlived its host window"
    ;;
bad-window)
    start_x 640x480
    for args in "/p" "/p 12ab" "/p 99999999999" "/p 123456" "/a" "/a 4242"; do
        # shellcheck disable=SC2086
        timeout 10 "$saver" $args 2>"$tmp/err"
        status=$?
        [ "$status" = 2 ] || fail "'$args' gave exit status $status, not 2"
        [ "$(wc -l <"$tmp/err")" = 1 ] || fail "'$args' did not explain itself in one line"
    done
    ;;
options)
    start_x 1024x768
    "$saver" /c &
    pid=$!; pids+=($pid)
    id="$(find_window "Zarvo Snakes and Ladders Screen Saver Options")" || fail "no options window"
    xdotool windowfocus --sync "$id" key Return
    wait_exit "$pid" 5 || fail "OK did not close the dialog"
    ini="$(find "$XDG_CONFIG_HOME" -name 'snakes-ladders.scr.ini' | head -n1)"
    [ -n "$ini" ] || fail "OK wrote no settings file"
    for kv in "Board_Color=0" "Music=0" "Walk=0" "Game_Type=0" "ONE=0" "Creator=Korin Vey" \
              "Winner=4" "Result%20Time=0" "Background%20Colour=0"; do
        grep -qxF "$kv" "$ini" || { cat "$ini"; fail "settings file lacks $kv"; }
    done
    ;;
options-cancel)
    start_x 1024x768
    "$saver" &
    pid=$!; pids+=($pid)
    id="$(find_window "Zarvo Snakes and Ladders Screen Saver Options")" || fail "no options window"
    xdotool windowfocus --sync "$id" key Escape
    wait_exit "$pid" 5 || fail "Escape did not close the dialog"
    [ -z "$(find "$XDG_CONFIG_HOME" -name '*.ini')" ] || fail "Cancel wrote settings"
    ;;
unknown-switch)
    start_x 800x600
    "$saver" /x &
    pid=$!; pids+=($pid)
    id="$(find_window "Snakes and Ladders")" || fail "no error box"
    xdotool windowfocus --sync "$id" key Return
    wait_exit "$pid" 5 || fail "the error box did not close"
    [ "$status" = 2 ] || fail "exit status $status"
    ;;
xscreensaver)
    start_x 1024x768
    coproc HOST { "$host_window" 400 300; }
    pids+=($HOST_PID)
    read -r parent <&"${HOST[0]}"
    XSCREENSAVER_WINDOW="$parent" "$saver" 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    child="$(embedded_child "$parent")"
    [ -n "$child" ] || fail "nothing drawn into the daemon's window"
    xdotool mousemove 100 100 key a
    sleep 1.5
    kill -0 "$pid" 2>/dev/null || fail "input ended the hack"
    kill -TERM "$pid"
    wait_exit "$pid" 2 || fail "SIGTERM did not end the hack at once"
    ;;
password-allow|password-deny)
    start_x 800x600
    mkdir -p "$tmp/pam" "$XDG_CONFIG_HOME/snakes-ladders"
    if [ "$case_name" = password-allow ]; then rule=pam_permit.so; else rule=pam_deny.so; fi
    echo "auth required $rule" >"$tmp/pam/snakes-ladders"
    printf '[Control%%20Panel]\nDesktop\\ScreenSaveUsePassword=1\n' >"$XDG_CONFIG_HOME/snakes-ladders/desktop.ini"
    SNAKES_LADDERS_PAM_CONFDIR="$tmp/pam" "$pam_saver" /s &
    pid=$!; pids+=($pid)
    find_window "Snakes and Ladders" >/dev/null || fail "no saver window"
    sleep 1
    xdotool key a
    find_window "Snakes and Ladders: password" >/dev/null || fail "no password prompt"
    kill -0 "$pid" 2>/dev/null || fail "input ended a locked saver without a password"
    xdotool type --delay 20 "secret"
    xdotool key Return
    if [ "$case_name" = password-allow ]; then
        wait_exit "$pid" 5 || fail "a passed check did not end the run"
    else
        sleep 1.5
        kill -0 "$pid" 2>/dev/null || fail "a failed check ended the run"
    fi
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
