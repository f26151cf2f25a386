#!/usr/bin/env bash
# The Windows saver under Wine beside the Linux saver: at each screen size
# (1920x1080, then 3840x2160) each runs /s full screen for SECONDS on a
# fresh virtual display, and /proc tells the CPU seconds (the program, and
# for Wine its wineserver; the X server apart), the wake-ups a second
# (voluntary context switches of all the threads of the program, and of
# wineserver, from 3 s after the start) and the memory (resident, private
# dirty, private clean) at the end.
#
# Usage: bench/win_bench.sh [SECONDS] [SCR_DIR] [LINUX_SAVER]
#   defaults: 300, build/win32, build/src/qt/app/snakes-ladders (skipped
#   when missing). SIZES="WxH ..." picks other screen sizes; XVFB_DISPLAY
#   the first display number to try.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
scr_dir="${2:-$root/build/win32}"
linux_saver="${3:-$root/build/src/qt/app/snakes-ladders}"
sizes="${SIZES:-1920x1080 3840x2160}"
[ -f "$scr_dir/SnakesLadders.scr" ] || { echo "no $scr_dir/SnakesLadders.scr (build it first)"; exit 1; }

tmp="$(mktemp -d)"
xpid=""
cleanup() {
    [ -d "$tmp/prefix" ] && WINEPREFIX="$tmp/prefix" wineserver -k 2>/dev/null || true
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT
# A signal ends the run through the clean-up above.
trap "exit 1" INT TERM HUP
ticks=$(getconf CLK_TCK)
cpu_of() { awk -v t="$ticks" '{printf "%.2f", ($14 + $15) / t}' "/proc/$1/stat"; }
mem_of() {  # "RSS PRIVATE_DIRTY PRIVATE_CLEAN" in kB
    awk '/^Rss:/{r=$2} /^Private_Clean:/{c=$2} /^Private_Dirty:/{d=$2} END{print r, d, c}' \
        "/proc/$1/smaps_rollup"
}

start_display() {
    local n=${XVFB_DISPLAY:-$((300 + $$ % 500))}
    while [ -e "/tmp/.X${n}-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -noreset -screen 0 "${size}x24" -nolisten tcp 2>/dev/null &
    xpid=$!
    export DISPLAY=":$n"
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
    echo "no display"; exit 1
}
stop_display() { kill "$xpid" 2>/dev/null || true; wait "$xpid" 2>/dev/null || true; xpid=""; }

# Voluntary context switches of all the threads of a process, as "TID COUNT"
# lines.
switches_of() {
    local t
    for t in /proc/"$1"/task/*; do
        awk -v t="${t##*/}" '/^voluntary_ctxt_switches:/{print t, $2}' "$t/status" 2>/dev/null || true
    done
}
# Wake-ups a second between two readings (threads that came meanwhile count
# from zero).
wakeups_between() {  # before-file after-file seconds
    awk -v s="$3" 'NR == FNR { was[$1] = $2; next }
                   { total += $2 - ($1 in was ? was[$1] : 0) }
                   END { printf "%.1f", total / s }' "$1" "$2"
}
# Reads the wake-up counts at the start of the measured time.
wakeups_start() {  # pid [wineserver pid]
    sleep 3  # past the start-up
    switches_of "$1" >"$tmp/sw0"
    [ -z "${2:-}" ] || switches_of "$2" >"$tmp/ssw0"
}

# CPU seconds spent since a reading taken at the start.
since() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f", b - a}'; }

report() {  # name pid [wineserver pid]; X server and wineserver counted from the start
    local name=$1 pid=$2 extra=${3:-} cpu mem xcpu ecpu="" wake ewake=""
    cpu=$(cpu_of "$pid"); mem=$(mem_of "$pid"); xcpu=$(since "$xcpu0" "$(cpu_of "$xpid")")
    switches_of "$pid" >"$tmp/sw1"
    wake=$(wakeups_between "$tmp/sw0" "$tmp/sw1" "$seconds")
    if [ -n "$extra" ]; then
        ecpu=" + wineserver $(since "$scpu0" "$(cpu_of "$extra")") s"
        switches_of "$extra" >"$tmp/ssw1"
        ewake=" + wineserver $(wakeups_between "$tmp/ssw0" "$tmp/ssw1" "$seconds")/s"
    fi
    read -r rss dirty clean <<<"$mem"
    printf '%-10s %-22s wake-ups %5s/s%s; CPU %6s s%s, X server %6s s; RSS %6d kB, private dirty %6d kB, private clean %6d kB\n' \
        "$size" "$name" "$wake" "$ewake" "$cpu" "$ecpu" "$xcpu" "$rss" "$dirty" "$clean"
}

# ---- The Windows saver under Wine ----
export WINEPREFIX="$tmp/prefix" WINEDEBUG=-all WINEARCH=win64
export WINEDLLOVERRIDES="winealsa.drv,winepulse.drv,wineoss.drv,winecoreaudio.drv=d;mscoree,mshtml="
# A folder name of this run's own, so that the saver found below is this
# run's and not one of another prefix.
folder="winbench$$"
run_wine() {
    start_display
    if [ ! -d "$WINEPREFIX" ]; then
        wineboot -i >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        mkdir -p "$WINEPREFIX/drive_c/$folder"
        cp "$scr_dir/SnakesLadders.scr" "$WINEPREFIX/drive_c/$folder/"
        cp -r "$scr_dir/sound" "$WINEPREFIX/drive_c/$folder/"
        wineserver -w 2>/dev/null || true
    fi
    wine "C:\\$folder\\SnakesLadders.scr" /s >/dev/null 2>&1 &
    local pid=""
    for _ in $(seq 200); do
        pid=$(pgrep -f "$folder\\\\SnakesLadders.scr" | head -n1 || true)
        [ -n "$pid" ] && break
        sleep 0.05
    done
    [ -n "$pid" ] || { echo "the saver did not start"; exit 1; }
    # This prefix's server: the one started with this WINEPREFIX.
    local server=""
    for p in $(pgrep -x wineserver || pgrep -f wineserver || true); do
        tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX" && server=$p
    done
    xcpu0=$(cpu_of "$xpid")
    scpu0=$(cpu_of "$server")
    wakeups_start "$pid" "$server"
    sleep "$seconds"
    report "SnakesLadders.scr/Wine" "$pid" "$server"
    # The prefix's programs start afresh on the next display.
    wineserver -k 2>/dev/null || true
    stop_display
}

# ---- The Linux saver ----
run_linux() {
    [ -x "$linux_saver" ] || return 0
    start_display
    export XDG_CONFIG_HOME="$tmp/config"
    mkdir -p "$XDG_CONFIG_HOME"
    xcpu0=$(cpu_of "$xpid")
    QT_QPA_PLATFORM=xcb "$linux_saver" /s >/dev/null 2>&1 &
    local lpid=$!
    wakeups_start "$lpid"
    sleep "$seconds"
    report "snakes-ladders (Qt)" "$lpid"
    kill "$lpid" 2>/dev/null || true
    wait "$lpid" 2>/dev/null || true
    stop_display
}

echo "$seconds s of /s at each size (CPU seconds of the program; of wineserver and the X server since the start):"
for size in $sizes; do
    run_wine
    run_linux
done
