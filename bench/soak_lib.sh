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
# shellcheck source=../tests/lib/x_session.sh
. "$root/tests/lib/x_session.sh"
soak_cleanup() {
    local p
    for p in "${pids[@]}"; do
        kill_tree "$p"
        wait "$p" 2>/dev/null || true
    done
    stop_x
    rm -rf "$tmp"
}
trap soak_cleanup EXIT

export XDG_CONFIG_HOME="$tmp/config"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset XSCREENSAVER_WINDOW

# Starts a virtual display (WxH), far from the low numbers that servers
# started with -displayfd share.
start_x() {
    start_x_from "${1:-1024x768}" 900 900 || { echo "Xvfb did not start" >&2; exit 1; }
}

# Why the display went away, when it did.
display_gone() {
    if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "the virtual display ($DISPLAY) ended; Xvfb said:" >&2
        tail -n 5 "$tmp/xvfb.log" >&2
    fi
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
