# Shared parts of the soak scripts (bench/soak_*.sh): a virtual display, the
# saver's programs, waiting without fixed sleeps, reading /proc, and a
# clean-up that leaves no process behind. Sourced, not run.
# Environment: BUILD_DIR (default build/), SAVER (the saver to run).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
saver="${SAVER:-$build/src/qt/app/snakes-ladders}"
host_window="${HOST_WINDOW:-$build/tests/qt/e2e/e2e_host_window}"
x_probe="${X_PROBE:-$build/tests/qt/e2e/e2e_x_probe}"
for program in "$saver" "$host_window" "$x_probe"; do
    [ -x "$program" ] || { echo "missing $program: build it first (scripts/build)" >&2; exit 1; }
done

saver_real="$(readlink -f "$saver")"
tmp="$(mktemp -d)"
pids=()
xvfb_pid=""
# A process and everything it started.
kill_tree() {
    local child
    for child in $(ps -e -o pid=,ppid= | awk -v p="$1" '$2 == p {print $1}'); do
        kill_tree "$child"
    done
    kill -9 "$1" 2>/dev/null || true
}
soak_cleanup() {
    local p
    for p in "${pids[@]}"; do
        kill_tree "$p"
        wait "$p" 2>/dev/null || true
    done
    if [ -n "$xvfb_pid" ]; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        for _ in $(seq 40); do kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap soak_cleanup EXIT

export XDG_CONFIG_HOME="$tmp/config"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset XSCREENSAVER_WINDOW

# Starts a virtual display (WxH) and waits until it answers. It takes a
# display number of its own, far from the low numbers that servers started
# with -displayfd share, and from any number whose lock or socket exists.
start_x() {
    local n=$((900 + $$ % 900))
    for _ in $(seq 40); do
        n=$((n + 1))
        [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] && continue
        Xvfb ":$n" -noreset -screen 0 "${1:-1024x768}x24" -nolisten tcp 2>>"$tmp/xvfb.log" &
        xvfb_pid=$!
        export DISPLAY=":$n"
        wait_for "xdpyinfo >/dev/null 2>&1 || ! kill -0 $xvfb_pid 2>/dev/null" 10
        xdpyinfo >/dev/null 2>&1 && return 0
        kill -9 "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    echo "Xvfb did not start" >&2
    exit 1
}

# Why the display went away, when it did.
display_gone() {
    if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "the virtual display ($DISPLAY) ended; Xvfb said:" >&2
        tail -n 5 "$tmp/xvfb.log" >&2
    fi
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

# Waits up to 30 s until a window with exactly this name is visible; prints
# its id.
find_window() {
    local name="$1" id deadline=$((SECONDS + ${2:-30}))
    while [ "$SECONDS" -lt "$deadline" ]; do
        id="$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.05
    done
    return 1
}

# Waits up to $2 seconds for a child process to end; leaves its exit status
# in $status.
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
# a line written to host_fd destroys the window.
open_host() {
    local f="$tmp/host.$RANDOM$RANDOM"
    mkfifo "$f"
    "$host_window" "$1" "$2" <"$f" >"$f.id" &
    pids+=($!)
    exec {host_fd}>"$f"
    wait_for "[ -s '$f.id' ]" 10 || { echo "no host window" >&2; exit 1; }
    host_id="$(cat "$f.id")"
}

# The saver process at or below PID (faketime runs it as a child); waits up
# to 10 s for it to appear.
saver_below() {
    local found=""
    for _ in $(seq 200); do
        found="$(ps -e -o pid=,ppid= | awk -v root="$1" '
            { parent[$1] = $2; order[NR] = $1 }
            END { for (i = 1; i <= NR; i++) { p = order[i]
                  for (q = p; q > 1; q = parent[q]) if (q == root) { print p; break } } }' |
            while read -r p; do
                [ "$(readlink "/proc/$p/exe" 2>/dev/null)" = "$saver_real" ] && { echo "$p"; break; }
            done)"
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.05
    done
    return 1
}

# "RSS_kB PRIVATE_DIRTY_kB" of a process.
mem_of() {
    awk '/^Rss:/{r=$2} /^Private_Dirty:/{d=$2} END{print r, d}' "/proc/$1/smaps_rollup"
}

# How many processes of this very saver binary are running.
savers_running() {
    local n=0 p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/exe" 2>/dev/null)" = "$saver_real" ] && n=$((n + 1))
    done
    echo "$n"
}

# Prints "keyboard=free pointer=free" when nobody holds a grab.
grabs() { "$x_probe" grabs; }
