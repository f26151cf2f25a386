# Shell helpers for runs of the saver on a virtual X display, shared by the
# end-to-end tests (tests/qt/e2e/run_e2e.sh) and the soak scripts
# (bench/soak_lib.sh). Sourced, not run; safe under `set -eu`. Each caller
# keeps $tmp (a scratch folder), the array pids (processes to end) and
# $host_window (the stand-in host program) itself.

xvfb_pid=""

# A process and everything it started (a host's helpers and its hack).
kill_tree() {
    local child
    for child in $(ps -e -o pid=,ppid= | awk -v p="$1" '$2 == p {print $1}'); do
        kill_tree "$child"
    done
    kill -9 "$1" 2>/dev/null || true
}

# Waits up to $2 seconds (5 by default) until a command succeeds.
wait_for() {
    local limit="${2:-5}"
    for _ in $(seq $((limit * 20))); do
        eval "$1" && return 0
        sleep 0.05
    done
    return 1
}

# Starts a virtual display of WxH pixels and waits until it answers; exports
# DISPLAY. It takes a display number of its own from BASE (plus this shell's
# id modulo SPAN), away from numbers whose lock or socket exists and from the
# ones the runs before it have just given back. Returns 1 when none starts.
start_x_from() {
    local size="$1" n=$(($2 + $$ % $3))
    for _ in $(seq 40); do
        n=$((n + 1))
        { [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ]; } && continue
        Xvfb ":$n" -noreset -screen 0 "${size}x24" -nolisten tcp 2>>"$tmp/xvfb.log" &
        xvfb_pid=$!
        export DISPLAY=":$n"
        wait_for "xdpyinfo >/dev/null 2>&1 || ! kill -0 $xvfb_pid 2>/dev/null" 10 || true
        xdpyinfo >/dev/null 2>&1 && return 0
        kill -9 "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    return 1
}

# Ends the virtual display, asked first so that it takes its lock and socket
# with it.
stop_x() {
    [ -n "$xvfb_pid" ] || return 0
    kill -TERM "$xvfb_pid" 2>/dev/null || true
    for _ in $(seq 40); do kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
}

# Waits up to $2 seconds (30 by default) until a window with exactly this
# name is visible; prints its id.
find_window() {
    local name="$1" id deadline=$((SECONDS + ${2:-30}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        id="$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# Waits up to $2 seconds (5 by default) for a child process to end; leaves
# its exit status in $status.
status=""
wait_exit() {
    local pid="$1" limit="${2:-5}"
    for _ in $(seq $((limit * 20))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            status=0
            wait "$pid" || status=$?
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# Opens a stand-in host window of W x H pixels; sets host_id, and host_fd:
# a line written to host_fd destroys the window. Returns 1 when no window
# comes.
open_host() {
    local f="$tmp/host.$RANDOM$RANDOM"
    mkfifo "$f"
    "$host_window" "$1" "$2" <"$f" >"$f.id" &
    pids+=($!)
    exec {host_fd}>"$f"
    wait_for "[ -s '$f.id' ]" 10 || return 1
    host_id="$(cat "$f.id")"
}
