#!/usr/bin/env bash
# End-to-end runs of the real saver under a virtual X display, driven by
# xdotool. Usage: run_e2e.sh SAVER HOST_WINDOW PAMTEST_SAVER CASE
set -u

saver="$1"
host_window="$2"
pam_saver="$3"
case_name="$4"
x_probe="${E2E_X_PROBE:-}"
memory_find="${E2E_MEMORY_FIND:-}"

tmp="$(mktemp -d)"
pids=()
# shellcheck source=../../lib/x_session.sh
. "$(dirname "$0")/../../lib/x_session.sh"
cleanup() {
    for p in "${pids[@]}"; do kill_tree "$p"; done
    stop_x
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

# A virtual display of its own for each run (WxH, 1024x768 by default).
start_x() { start_x_from "${1:-1024x768}" 100 800 || fail "Xvfb did not start"; }

# Waits until a window holds a child window; prints the child's id.
embedded_child() {
    local parent="$1" child
    for _ in $(seq 100); do
        child="$(xwininfo -children -id "$parent" | awk '/^ +0x/{print $1; exit}')"
        [ -n "$child" ] && { echo "$child"; return 0; }
        sleep 0.05
    done
}

# The first process below PID (at any depth) whose name is NAME.
descendant() {
    ps -e -o pid=,ppid=,comm= | awk -v root="$1" -v name="$2" '
        { parent[$1] = $2; comm[$1] = $3; order[NR] = $1 }
        END {
            for (i = 1; i <= NR; i++) {
                p = order[i]
                if (comm[p] != name) continue
                for (q = parent[p]; q > 1; q = parent[q]) if (q == root) { print p; exit }
            }
        }'
}

# How many colours the screen shows in a window, or in part of it (X Y W H).
colours() { "$x_probe" colours "$@"; }

# Switches the password on, with a private PAM check that passes only
# "right one"; SNAKES_LADDERS_PAM_CONFDIR="$tmp/pam" hands it to the saver.
lock_with_password() {
    mkdir -p "$tmp/pam" "$XDG_CONFIG_HOME/snakes-ladders"
    printf '#!/bin/sh\n[ "$(tr -d "\\000")" = "right one" ]\n' >"$tmp/pam/check"
    chmod 700 "$tmp/pam/check"
    echo "auth required pam_exec.so expose_authtok quiet $tmp/pam/check" >"$tmp/pam/snakes-ladders"
    printf '[Control%%20Panel]\nDesktop\\ScreenSaveUsePassword=1\n' >"$XDG_CONFIG_HOME/snakes-ladders/desktop.ini"
}

# The saver's windows named like the game window (the backdrop over the
# whole screen and the game's window inside it).
saver_windows() { xdotool search --name "^Snakes and Ladders\$" 2>/dev/null; }
# Starts the test build's saver full screen with the password on; sets pid,
# and windows: the backdrop and the game's window.
start_locked_saver() {
    lock_with_password
    SNAKES_LADDERS_PAM_CONFDIR="$tmp/pam" "$pam_saver" /s 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    find_window "Snakes and Ladders" >/dev/null || fail "no saver window"
    sleep 1
    windows="$(saver_windows)"
    [ "$(echo "$windows" | wc -l)" -ge 2 ] || fail "expected the backdrop and the game's window, found: $windows"
}
map_state() { xwininfo -id "$1" | awk '/Map State:/{print $NF}'; }
# CPU time a process has used, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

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
    for args in "/p" "/p 12ab" "/p 99999999999" "/p 123456" "/a" "/a 12ab"; do
        # shellcheck disable=SC2086
        timeout 10 "$saver" $args 2>"$tmp/err"
        status=$?
        [ "$status" = 2 ] || fail "'$args' gave exit status $status, not 2"
        [ "$(wc -l <"$tmp/err")" = 1 ] || fail "'$args' did not explain itself in one line"
    done
    # No display to open, also in a Wayland session without X (whatever
    # platform it asks Qt for): a plain complaint, not an abort.
    for session in "DISPLAY=" "DISPLAY=:4711" "-u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-0" \
                   "-u DISPLAY WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland"; do
        # shellcheck disable=SC2086
        timeout 10 env $session "$saver" /s 2>"$tmp/err"
        status=$?
        [ "$status" = 2 ] || fail "'$session' gave exit status $status, not 2"
        [ "$(wc -l <"$tmp/err")" = 1 ] || { cat "$tmp/err"; fail "'$session' did not explain itself in one line"; }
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
named-pipes)
    # Named pipes (which nobody writes) where both settings files should be:
    # the dialog and the saver start as if there were no files, OK puts a
    # settings file in the pipe's place, and nothing waits on the pipes.
    start_x 1024x768
    folder="$XDG_CONFIG_HOME/snakes-ladders"
    mkdir -p "$folder"
    mkfifo "$folder/snakes-ladders.scr.ini" "$folder/desktop.ini"
    "$saver" /c &
    pid=$!; pids+=($pid)
    id="$(find_window "Zarvo Snakes and Ladders Screen Saver Options")" || fail "the options dialog hung on a named pipe"
    xdotool windowfocus --sync "$id" key Return
    wait_exit "$pid" 5 || fail "OK did not close the dialog"
    [ -f "$folder/snakes-ladders.scr.ini" ] && [ ! -p "$folder/snakes-ladders.scr.ini" ] ||
        fail "OK did not put a settings file in the pipe's place"
    grep -qxF "Creator=Korin Vey" "$folder/snakes-ladders.scr.ini" || fail "the settings file lacks the creator"
    rm "$folder/snakes-ladders.scr.ini"
    mkfifo "$folder/snakes-ladders.scr.ini"
    "$saver" /s 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    id="$(find_window "Snakes and Ladders")" || { cat "$tmp/err"; fail "the saver hung on a named pipe"; }
    sleep 1
    xdotool key b
    wait_exit "$pid" 5 || fail "a key did not end the run (no password is set)"
    [ "$status" = 0 ] || fail "exit status $status"
    [ -p "$folder/desktop.ini" ] && [ -p "$folder/snakes-ladders.scr.ini" ] || fail "a pipe was replaced"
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
    # A 15,000-character command line with markup: the box stays on screen.
    long="/x <h1>big</h1>$(printf 'word %.0s' $(seq 3000))"
    "$saver" "$long" &
    pid=$!; pids+=($pid)
    id="$(find_window "Snakes and Ladders")" || fail "no error box for a long command line"
    sleep 0.3
    read -r w h x y <<<"$(geometry_of "$id" | tr 'x+' '  ')"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 800 ] && [ $((y + h)) -le 600 ] ||
        fail "the error box (${w}x${h}+${x}+${y}) does not fit the 800x600 screen"
    xdotool windowfocus --sync "$id" key Return
    wait_exit "$pid" 5 || fail "the error box for a long command line did not close"
    ;;
xscreensaver)
    # The window XScreenSaver hands over in XSCREENSAVER_WINDOW: the hack
    # draws in it, ignores input, and SIGTERM ends it by that signal.
    start_x 1024x768
    open_host 400 300 || fail "no host window"
    XSCREENSAVER_WINDOW="$host_id" "$saver" 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    child="$(embedded_child "$host_id")"
    [ -n "$child" ] || fail "nothing drawn into the daemon's window"
    xdotool mousemove 100 100 key a
    sleep 1.5
    kill -0 "$pid" 2>/dev/null || fail "input ended the hack"
    kill -TERM "$pid"
    wait_exit "$pid" 2 || fail "SIGTERM did not end the hack at once"
    [ "$status" = 143 ] || fail "the hack ended with status $status, not by SIGTERM (143)"
    [ ! -s "$tmp/err" ] || { cat "$tmp/err"; fail "the hack wrote to standard error"; }
    ;;
hosted-window)
    # The window a host gives wins over --root: --window-id first, then
    # XSCREENSAVER_WINDOW; and the hack ends with the window it draws in.
    start_x 1024x768
    for variant in "env" "window-id" "both"; do
        open_host 320 240 || fail "no host window"; given=$host_id; given_fd=$host_fd
        open_host 200 150 || fail "no host window"; other=$host_id; other_fd=$host_fd
        case "$variant" in
        env) XSCREENSAVER_WINDOW="$given" "$saver" --root 2>"$tmp/err" & ;;
        window-id) "$saver" -root -window-id "$given" 2>"$tmp/err" & ;;
        both) XSCREENSAVER_WINDOW="$other" "$saver" --root --window-id "$given" 2>"$tmp/err" & ;;
        esac
        pid=$!; pids+=($pid)
        child="$(embedded_child "$given")"
        [ -n "$child" ] || { cat "$tmp/err"; fail "$variant: nothing drawn into the given window"; }
        [ -z "$(xwininfo -children -id "$other" | awk '/^ +0x/')" ] || fail "$variant: drew into the other window"
        [ "$("$x_probe" top)" = "$other" ] || fail "$variant: a window of its own opened above the hosts"
        echo >&"$given_fd"   # the host destroys the window
        wait_exit "$pid" 5 || fail "$variant: the hack outlived the window it drew in"
        echo >&"$other_fd"
    done
    ;;
hosted-fit)
    # A hosted saver shows its whole game window, scaled to fit and centred,
    # and follows a resize at once. The game window has the screen's
    # proportions (4:3 here): in 696x390 it is 520x390 with bars left and
    # right; in 300x500, 300x225 with bars above and below.
    start_x 1024x768
    open_host 696 390 || fail "no host window"
    "$saver" --window-id "$host_id" 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    child="$(embedded_child "$host_id")"
    [ -n "$child" ] || fail "nothing drawn into the window"
    wait_for '[ "$(colours "$host_id" 100 20 490 350)" -gt 20 ]' 15 || fail "the game is not drawn in the middle"
    [ "$(colours "$host_id" 0 0 80 390)" = 1 ] || fail "left of the game is not a plain bar"
    [ "$(colours "$host_id" 616 0 80 390)" = 1 ] || fail "right of the game is not a plain bar"
    xdotool windowsize "$host_id" 300 500
    wait_for '[ "$(colours "$host_id" 0 0 300 130)" = 1 ] && [ "$(colours "$host_id" 0 370 300 130)" = 1 ]' 5 ||
        fail "after a resize the game does not fit the window"
    [ "$(colours "$host_id" 10 150 280 200)" -gt 20 ] || fail "after a resize the game is not drawn"
    size="$(xwininfo -id "$child" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h}')"
    [ "$size" = "300x500" ] || fail "the saver's window is $size, not the host window's 300x500"
    ;;
preview-early-end)
    # The host window goes away while the preview is still starting: the
    # saver must end (or refuse) every time, never stay behind.
    start_x 800x600
    for delay in 0 0.005 0.01 0.015 0.02 0.025 0.03 0.035 0.04 0.045 0.06 0.1; do
        open_host 152 112 || fail "no host window"
        "$saver" /p "$host_id" 2>/dev/null &
        pid=$!; pids+=($pid)
        sleep "$delay"
        echo >&"$host_fd"
        wait_exit "$pid" 10 || fail "the preview outlived a host window destroyed after ${delay} s"
        case "$status" in 0|2) ;; *) fail "exit status $status after ${delay} s" ;; esac
    done
    ;;
password-change)
    # A window number that names no window is not checked: the request goes
    # ahead without an owner. With no desktop tool and no terminal at hand,
    # the saver says how to change the password.
    start_x 800x600
    mkdir -p "$tmp/nothing"
    PATH="$tmp/nothing" XDG_CURRENT_DESKTOP="" "$saver" /a 4242 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    id="$(find_window "Snakes and Ladders")" || { cat "$tmp/err"; fail "no word on how to change the password"; }
    xdotool windowfocus --sync "$id" key Return
    wait_exit "$pid" 5 || fail "the message did not close"
    [ "$status" = 0 ] || fail "exit status $status"
    ;;
password-lock)
    # While the password is asked for, the saver keeps the keyboard and the
    # pointer and stays above a window another program maps; a denied
    # password leaves no copy of itself in the saver's memory.
    start_x 800x600
    password="Zq7-long-unusual-passphrase-XY81-kmw4-Tvb"
    lock_with_password
    SNAKES_LADDERS_PAM_CONFDIR="$tmp/pam" "$pam_saver" /s 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    find_window "Snakes and Ladders" >/dev/null || fail "no saver window"
    sleep 1
    xdotool key a
    prompt="$(find_window "Snakes and Ladders: password")" || fail "no password prompt"
    wait_for '[ "$("$x_probe" grabs)" = "keyboard=taken pointer=taken" ]' 5 ||
        fail "with the prompt up another program can grab: $("$x_probe" grabs)"
    coproc OVER { "$x_probe" over 300 200; }
    pids+=($OVER_PID)
    read -r over <&"${OVER[0]}"
    wait_for '[ "$("$x_probe" top)" = "$((prompt))" ]' 5 ||
        fail "a window mapped later stays above the prompt (top: $("$x_probe" top), prompt: $((prompt)))"
    echo >&"${OVER[1]}"
    xdotool type --delay 15 "$password"
    xdotool key Return
    sleep 1.5
    kill -0 "$pid" 2>/dev/null || fail "a wrong password ended the run"
    "$memory_find" "$pid" "$password" || fail "the password is still in the saver's memory"
    xdotool key a
    find_window "Snakes and Ladders: password" >/dev/null || fail "no second prompt"
    xdotool type --delay 15 "right one"
    xdotool key Return
    wait_exit "$pid" 5 || fail "the right password did not end the run"
    [ "$status" = 0 ] || fail "exit status $status"
    ;;
xscreensaver-daemon|xsecurelock|xscreensaver-settings)
    # The real hosts. The saver is on the PATH under its installed name and
    # listed in ~/.xscreensaver as the README gives it. XScreenSaver starts
    # no hacks for root, so as root the hosts run as nobody.
    start_x 1280x900
    run_as=()
    home="$tmp/user"
    mkdir -p "$home/bin" "$home/.config" "$home/run"
    chmod 700 "$home/run"
    # A copy, with its sound folder: the hosts may run as another user, who
    # cannot always reach the build folder (a clone inside a private folder).
    # E2E_SAVER_INSTALLED=1: the saver installed on the system is the one
    # the host must find, by its bare name.
    if [ "${E2E_SAVER_INSTALLED:-0}" != 1 ]; then
        cp "$saver" "$home/bin/snakes-ladders"
        cp -r "$(dirname "$saver")/sound" "$home/bin/sound"
    fi
    cat >"$home/.xscreensaver" <<'EOF'
mode:		one
selected:	0
lock:		False
splash:		False
fade:		False
unfade:		False
timeout:	1:00:00
programs:                                                                     \
  "Snakes and Ladders"  snakes-ladders --root                               \n\

EOF
    if [ "$(id -u)" = 0 ]; then
        chmod 755 "$tmp"
        chown -R 65534:65534 "$home"
        xhost "+si:localuser:nobody" >/dev/null
        run_as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    # exec: started in the background, the host itself is $!.
    as_user() {
        exec "${run_as[@]}" env HOME="$home" PATH="$home/bin:$PATH" \
            XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" "$@"
    }
    if [ "$case_name" = xscreensaver-daemon ]; then
        as_user xscreensaver -no-splash -verbose >"$tmp/host.log" 2>&1 &
        host=$!; pids+=($host)
        wait_for '(as_user xscreensaver-command -version) >/dev/null 2>&1' 15 || fail "the daemon did not start"
        (as_user xscreensaver-command -select 1) >/dev/null || fail "xscreensaver-command -select failed"
    elif [ "$case_name" = xscreensaver-settings ]; then
        # The settings dialog previews the selected hack in a window of its
        # own; the daemon must run for it to open.
        as_user xscreensaver -no-splash >"$tmp/daemon.log" 2>&1 &
        daemon=$!; pids+=($daemon)
        wait_for '(as_user xscreensaver-command -version) >/dev/null 2>&1' 15 || fail "the daemon did not start"
        as_user xscreensaver-settings >"$tmp/host.log" 2>&1 &
        host=$!; pids+=($host)
    else
        as_user env XSECURELOCK_SAVER=saver_xscreensaver XSECURELOCK_XSCREENSAVER_PATH="$home/bin" \
            xsecurelock >"$tmp/host.log" 2>&1 &
        host=$!; pids+=($host)
    fi
    wait_for '[ -n "$(descendant "$host" snakes-ladders)" ]' 15 ||
        { tail -n 20 "$tmp/host.log"; fail "the host did not start the saver"; }
    pid="$(descendant "$host" snakes-ladders)"
    if [ "${E2E_SAVER_INSTALLED:-0}" = 1 ]; then
        [ "$(readlink "/proc/$pid/exe")" = "$saver" ] ||
            fail "the host started $(readlink "/proc/$pid/exe"), not the installed $saver"
    fi
    given="$(tr '\0' '\n' <"/proc/$pid/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p')"
    # The settings' preview names its window on the command line instead.
    [ -n "$given" ] || given="$(tr '\0' '\n' <"/proc/$pid/cmdline" | sed -n '/^-*window-id$/{n;p;}')"
    [ -n "$given" ] || fail "the host gave no window to draw in"
    child="$(embedded_child "$given")"
    [ -n "$child" ] || { tail -n 20 "$tmp/host.log"; fail "the saver did not draw into the host's window"; }
    wait_for '[ "$(colours "$given")" -gt 20 ]' 15 || fail "the host's window shows no game"
    if [ "$case_name" = xscreensaver-daemon ]; then
        (as_user xscreensaver-command -deactivate) >/dev/null
    elif [ "$case_name" = xscreensaver-settings ]; then
        # Killed outright, the dialog takes its preview window with it.
        kill -KILL "$host"
    else
        kill -TERM "$host"
    fi
    wait_for '! kill -0 "$pid" 2>/dev/null' 5 ||
        { tail -n 5 "$tmp/host.log"; fail "the saver outlived its host's deactivation"; }
    if [ "$case_name" = xscreensaver-daemon ]; then
        (as_user xscreensaver-command -exit) >/dev/null
    elif [ "$case_name" = xscreensaver-settings ]; then
        (as_user xscreensaver-command -exit) >/dev/null
        wait_exit "$daemon" 5 || fail "the daemon did not end"
    fi
    wait_exit "$host" 5 || fail "the host did not end"
    ! grep -q "exited abnormally" "$tmp/host.log" || { grep "abnormally" "$tmp/host.log"; fail "the host saw an abnormal exit"; }
    ;;
grab-retry)
    # Another program holds the keyboard and the pointer as the saver starts;
    # once they are free the saver takes both.
    start_x 800x600
    coproc HOLD { "$x_probe" hold-grabs; }
    pids+=($HOLD_PID)
    read -r held <&"${HOLD[0]}"
    [ "$held" = held ] || fail "could not hold the grabs"
    "$saver" /s 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    find_window "Snakes and Ladders" >/dev/null || fail "no saver window"
    sleep 0.5
    echo >&"${HOLD[1]}"   # let go
    wait_for '[ "$("$x_probe" grabs)" = "keyboard=taken pointer=taken" ]' 5 ||
        fail "the saver did not take the input once it was free: $("$x_probe" grabs)"
    sleep 0.5
    xdotool key b
    wait_exit "$pid" 5 || fail "a key did not end the run"
    ;;
close-request)
    # Another program asks the saver's windows to close (WM_DELETE_WINDOW).
    # That is input: without a password the run ends; with one, the prompt
    # comes up while the saver stays mapped with both grabs, and only the
    # right password ends it.
    start_x 800x600
    "$saver" /s 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    find_window "Snakes and Ladders" >/dev/null || fail "no saver window"
    sleep 1
    "$x_probe" close "$(saver_windows | head -n1)" || fail "could not send the close request"
    wait_exit "$pid" 5 || fail "a close request did not end a run without a password"
    [ "$status" = 0 ] || fail "a close request ended the run with status $status"
    start_locked_saver
    for id in $windows; do
        "$x_probe" close "$id" || fail "could not ask $id to close"
        find_window "Snakes and Ladders: password" >/dev/null || fail "a close request to $id brought no prompt"
        kill -0 "$pid" 2>/dev/null || fail "a close request to $id ended a locked saver"
        for w in $windows; do
            [ "$(map_state "$w")" = IsViewable ] || fail "after a close request to $id, $w is $(map_state "$w")"
        done
        [ "$("$x_probe" grabs)" = "keyboard=taken pointer=taken" ] ||
            fail "after a close request to $id another program can grab: $("$x_probe" grabs)"
        xdotool key Escape
        wait_for '[ -z "$(xdotool search --onlyvisible --name "^Snakes and Ladders: password\$")" ]' 5 ||
            fail "Escape did not cancel the prompt"
        sleep 0.7   # input in the half second after a failed check is ignored
    done
    "$x_probe" close "$(saver_windows | head -n1)"
    find_window "Snakes and Ladders: password" >/dev/null || fail "no prompt for the last close request"
    xdotool type --delay 15 "right one"
    xdotool key Return
    wait_exit "$pid" 5 || fail "the right password after a close request did not end the run"
    [ "$status" = 0 ] || fail "exit status $status"
    ;;
unmap)
    # Another program unmaps the saver's windows: each is mapped again at
    # once, the saver holds both grabs again, and input still reaches it.
    start_x 800x600
    start_locked_saver
    for id in $windows; do
        xdotool windowunmap "$id"
        wait_for '[ "$(map_state "$id")" = IsViewable ]' 5 || fail "$id stayed unmapped"
        wait_for '[ "$("$x_probe" grabs)" = "keyboard=taken pointer=taken" ]' 5 ||
            fail "after $id was unmapped another program can grab: $("$x_probe" grabs)"
    done
    kill -0 "$pid" 2>/dev/null || fail "unmapping ended the saver"
    xdotool key a
    find_window "Snakes and Ladders: password" >/dev/null || fail "after the unmaps a key brought no prompt"
    xdotool type --delay 15 "right one"
    xdotool key Return
    wait_exit "$pid" 5 || fail "the right password did not end the run"
    ;;
two-savers)
    # Two full-screen runs at once: the one holding the input keeps the top
    # and the other leaves it alone, so over 20 s the windows are hardly
    # restacked and neither saver nor the X server is kept busy. When the
    # first ends, the second takes the input.
    start_x 800x600
    "$saver" /s 2>"$tmp/err" &
    first=$!; pids+=($first)
    find_window "Snakes and Ladders" >/dev/null || fail "no first saver window"
    wait_for '[ "$("$x_probe" grabs)" = "keyboard=taken pointer=taken" ]' 5 || fail "the first saver holds no input"
    "$saver" /s 2>>"$tmp/err" &
    second=$!; pids+=($second)
    wait_for '[ "$(saver_windows | wc -l)" -ge 4 ]' 15 || fail "the second saver shows no window"
    sleep 1
    hz="$(getconf CLK_TCK)"
    t1="$(cpu_ticks "$first")"; t2="$(cpu_ticks "$second")"; tx="$(cpu_ticks "$xvfb_pid")"
    restacks="$("$x_probe" restacks 20)"
    t1=$(($(cpu_ticks "$first") - t1)); t2=$(($(cpu_ticks "$second") - t2)); tx=$(($(cpu_ticks "$xvfb_pid") - tx))
    note "in 20 s: $restacks restacks; CPU ticks (at $hz Hz): first $t1, second $t2, X server $tx"
    [ "$restacks" -le 20 ] || fail "the two savers restacked windows $restacks times in 20 s"
    # A generous bound: a second of CPU time in 20 s.
    for t in $t1 $t2 $tx; do
        [ "$t" -le "$hz" ] || fail "CPU ticks in 20 s: first $t1, second $t2, X server $tx (bound $hz)"
    done
    xdotool key a
    wait_exit "$first" 5 || fail "a key did not end the saver holding the input"
    kill -0 "$second" 2>/dev/null || fail "the second saver ended with the first"
    wait_for '[ "$("$x_probe" grabs)" = "keyboard=taken pointer=taken" ]' 5 ||
        fail "the second saver did not take the input after the first ended"
    sleep 0.3
    xdotool key b
    wait_exit "$second" 5 || fail "a key did not end the second saver"
    ;;
password-focus)
    # Every key the locked saver receives goes to its prompt: after another
    # program has moved the input focus to a window of its own, and when
    # typed right after the waking key, before the prompt is on screen.
    start_x 800x600
    lock_with_password
    open_host 200 150 || fail "no host window"
    SNAKES_LADDERS_PAM_CONFDIR="$tmp/pam" "$pam_saver" /s 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    find_window "Snakes and Ladders" >/dev/null || fail "no saver window"
    sleep 1
    xdotool key a
    find_window "Snakes and Ladders: password" >/dev/null || fail "no password prompt"
    xdotool windowfocus "$host_id"
    sleep 0.2
    xdotool type --delay 15 "right one"
    xdotool key Return
    wait_exit "$pid" 5 || fail "after another program took the focus, the password typed did not reach the prompt"
    [ "$status" = 0 ] || fail "exit status $status"
    SNAKES_LADDERS_PAM_CONFDIR="$tmp/pam" "$pam_saver" /s 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    find_window "Snakes and Ladders" >/dev/null || fail "no saver window"
    sleep 1
    xdotool key a type --delay 5 "right one"
    xdotool key Return
    wait_exit "$pid" 5 || fail "the password typed right after the waking key did not reach the prompt"
    [ "$status" = 0 ] || fail "exit status $status"
    ;;
leftovers)
    # No process of the saver's stays once it has ended, also where there
    # is no session bus (nothing may start one for it): every process that
    # carries this run's mark in its environment has gone.
    start_x 800x600
    unset DBUS_SESSION_BUS_ADDRESS
    open_host 320 240 || fail "no host window"
    for run in full-screen options hack; do
        mark="SNAKES_E2E_MARK=$$-$run-$RANDOM"
        case "$run" in
        full-screen) env "$mark" "$saver" /s 2>"$tmp/err" & ;;
        options) env "$mark" "$saver" /c 2>"$tmp/err" & ;;
        hack) env "$mark" "$saver" --root --window-id "$host_id" 2>"$tmp/err" & ;;
        esac
        pid=$!; pids+=($pid)
        case "$run" in
        full-screen) id="$(find_window "Snakes and Ladders")" || fail "no saver window" ;;
        options) id="$(find_window "Zarvo Snakes and Ladders Screen Saver Options")" || fail "no options window" ;;
        hack) [ -n "$(embedded_child "$host_id")" ] || fail "nothing drawn into the host's window" ;;
        esac
        sleep 2   # long enough for anything the window's libraries start
        case "$run" in
        full-screen) xdotool key a ;;
        options) xdotool windowfocus --sync "$id" key Escape ;;
        hack) kill -TERM "$pid" ;;   # as a daemon ends its hack
        esac
        wait_exit "$pid" 5 || fail "$run: the run did not end"
        sleep 0.5
        left="$(grep -las -F "$mark" /proc/[0-9]*/environ | cut -d/ -f3)"
        pids+=($left)
        [ -z "$left" ] || fail "$run: left behind: $(for p in $left; do ps -o comm= -p "$p"; done | tr '\n' ' ')"
    done
    ;;
root-without-host)
    # --root with no window from a host (no XSCREENSAVER_WINDOW, no
    # --window-id): as hacks do, it draws on the root window, over the whole
    # screen beneath other programs' windows, and lets input through to the
    # root window; input does not end it, SIGTERM does.
    start_x 800x600
    open_host 200 150 || fail "no host window"
    "$saver" --root 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    find_window "Snakes and Ladders" >/dev/null || fail "nothing drawn"
    root="$(xwininfo -root | awk '/Window id:/{print $4}')"
    wait_for '[ "$(colours "$root" 300 250 400 300)" -gt 20 ]' 15 || fail "the game is not drawn on the screen"
    [ "$("$x_probe" top)" = "$host_id" ] || fail "the saver covers the window of another program"
    xdotool mousemove 500 400
    [ "$(xdotool getmouselocation | sed -n 's/.*window:\([0-9]*\).*/\1/p')" = "$((root))" ] ||
        fail "the pointer over the game is not over the root window: $(xdotool getmouselocation)"
    xdotool click 1 key a
    sleep 0.7
    kill -0 "$pid" 2>/dev/null || fail "input ended the run"
    kill -TERM "$pid"
    wait_exit "$pid" 2 || fail "SIGTERM did not end the run at once"
    [ "$status" = 143 ] || fail "the run ended with status $status, not by SIGTERM (143)"
    [ ! -s "$tmp/err" ] || { cat "$tmp/err"; fail "the run wrote to standard error"; }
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
