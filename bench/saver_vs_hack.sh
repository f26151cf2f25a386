#!/usr/bin/env bash
# Runs the full-screen saver and an XScreenSaver hack, one after the other, on
# the same virtual 1920x1080 display, and reads /proc for each: CPU seconds of
# the program and of the X server, resident and private memory, the time to
# the first frame and the time from a key press to the end of the program.
#
# Usage: bench/saver_vs_hack.sh [SECONDS] [HACK]    (defaults: 300, deco)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
hack_name="${2:-deco}"
saver="${SAVER:-$root/build/src/qt/app/snakes-ladders}"
hack="/usr/libexec/xscreensaver/$hack_name"

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
[ -x "$hack" ] || need+=(xscreensaver-data)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
[ -x "$saver" ] || { echo "build the saver first (scripts/build)"; exit 1; }

tmp="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config"
mkdir -p "$XDG_CONFIG_HOME"

Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xpid=$!; pids+=($xpid)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$tmp/display")"
ticks=$(getconf CLK_TCK)

cpu_of() {  # utime + stime in seconds
    awk -v t="$ticks" '{print ($14 + $15) / t}' "/proc/$1/stat"
}
# "RSS_kB PRIVATE_DIRTY_kB PRIVATE_CLEAN_kB". Private dirty pages are what
# the program alone costs; private clean ones are library pages that no other
# process happens to map (shared with any other Qt program on a desktop).
mem_of() {
    awk '/^Rss:/{r=$2} /^Private_Clean:/{c=$2} /^Private_Dirty:/{d=$2} END{print r, d, c}' \
        "/proc/$1/smaps_rollup"
}
now_ms() { date +%s%3N; }

measure() {  # label, command...
    local label="$1"; shift
    local x0 pid first
    x0="$(cpu_of "$xpid")"
    SNAKES_LADDERS_LOG="$tmp/$label.log" "$@" >/dev/null 2>&1 &
    pid=$!; pids+=($pid)
    # The saver logs when its first frame is painted; a hack drawing on the
    # root window has no window of its own to watch.
    first="n/a"
    for _ in $(seq 200); do
        first="$(grep -o 'first frame after [0-9]*' "$tmp/$label.log" 2>/dev/null | grep -o '[0-9]*$' || true)"
        [ -n "$first" ] && break
        first="n/a"
        sleep 0.01
    done
    sleep "$seconds"
    local cpu xcpu mem
    cpu="$(cpu_of "$pid")"
    xcpu="$(awk -v a="$(cpu_of "$xpid")" -v b="$x0" 'BEGIN{print a - b}')"
    mem="$(mem_of "$pid")"
    # Key to exit: the saver ends on a key; a hack is ended by its daemon.
    local k0 exit_ms="n/a"
    if [ "$label" = saver ]; then
        # Between rolls, when no move is running: right after the log tells
        # that a roll has ended.
        local lines
        lines="$(wc -l <"$tmp/$label.log")"
        for _ in $(seq 1000); do
            [ "$(wc -l <"$tmp/$label.log")" -gt "$lines" ] && break
            sleep 0.002
        done
        k0="$(now_ms)"
        xdotool key space
        for _ in $(seq 500); do kill -0 "$pid" 2>/dev/null || break; sleep 0.002; done
        exit_ms=$(( $(now_ms) - k0 ))
    fi
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    printf '| %s | %.2f | %.2f | %.2f | %s | %s | %s | %s | %s |\n' "$label" "$cpu" "$xcpu" \
        "$(awk -v a="$cpu" -v b="$xcpu" 'BEGIN{print a + b}')" \
        "$(echo "$mem" | awk '{printf "%.1f", $1 / 1024}')" \
        "$(echo "$mem" | awk '{printf "%.1f", $2 / 1024}')" \
        "$(echo "$mem" | awk '{printf "%.1f", $3 / 1024}')" "$first" "$exit_ms"
}

echo "Each program ran ${seconds} s on a 1920x1080 virtual display."
echo
echo "| program | CPU s | X server CPU s | total CPU s | RSS MiB | private dirty MiB | private clean MiB | first frame ms | key to exit ms |"
echo "|---|---|---|---|---|---|---|---|---|"
measure saver "$saver" /s
measure "$hack_name" "$hack" -root
