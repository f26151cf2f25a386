#!/usr/bin/env bash
# Starts the full-screen saver and ends it with a key N times (default 100),
# on one display. After each exit no process of the saver is left and
# another program can grab the keyboard and the pointer.
# Usage: bench/soak_cycles.sh [N]
source "$(dirname "$0")/soak_lib.sh"
cycles="${1:-100}"
start_x 1024x768
before="$(savers_running)"
start=$SECONDS
for i in $(seq "$cycles"); do
    "$saver" /s 2>"$tmp/err" &
    pid=$!; pids+=($pid)
    find_window "Snakes and Ladders" >/dev/null || { cat "$tmp/err"; echo "cycle $i: no window" >&2; exit 1; }
    # Input inside the first half second is ignored: keep pressing until it
    # ends, at most 10 s.
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        xdotool key space 2>/dev/null || true
        sleep 0.1
    done
    wait_exit "$pid" 5 || { echo "cycle $i: the saver did not end" >&2; exit 1; }
    [ "$status" = 0 ] || { echo "cycle $i: exit status $status" >&2; exit 1; }
    [ "$(savers_running)" = "$before" ] || { echo "cycle $i: a saver process is left" >&2; exit 1; }
    g="$(grabs)"
    [ "$g" = "keyboard=free pointer=free" ] || { echo "cycle $i: grab left behind: $g" >&2; exit 1; }
    [ -s "$tmp/err" ] && { echo "cycle $i: the saver wrote:" >&2; cat "$tmp/err" >&2; exit 1; }
done
echo "cycles: $cycles clean in $((SECONDS - start)) s; no process, no grab left"
