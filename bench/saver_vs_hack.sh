#!/usr/bin/env bash
# Runs the full-screen saver and an XScreenSaver hack, one after the other,
# each on a fresh virtual display, at 1920x1080 and at 3840x2160, and reads /proc for
# each: CPU seconds of the program and of the X server, wake-ups a second
# (voluntary context switches of all its threads, each thread listed),
# resident and private memory, and the time to the first frame. Then it times key-to-exit of the
# saver: right after a roll has ended (nothing moving), and at random moments
# (a key during a walk waits until the move has finished). Last, it checks
# the goals we hold the saver to.
#
# Usage: bench/saver_vs_hack.sh [SECONDS] [HACK]    (defaults: 300, deco)
# Environment: SAVER (the saver to run), SIZES (default "1920x1080 3840x2160"),
# XVFB_DISPLAY (a display number to use instead of one Xvfb picks),
# SAMPLES (key-to-exit samples of each kind, default 10; 0 skips them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-300}"
hack_name="${2:-deco}"
build="${BUILD_DIR:-$root/build}"
saver="${SAVER:-$build/src/qt/app/snakes-ladders}"
probe="${FIRST_DAMAGE:-$build/bench/first_damage}"
hack="/usr/libexec/xscreensaver/$hack_name"
sizes="${SIZES:-1920x1080 3840x2160}"
samples="${SAMPLES:-10}"

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
[ -x "$hack" ] || need+=(xscreensaver-data)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
[ -x "$saver" ] || { echo "build the saver first (scripts/build)"; exit 1; }
[ -x "$probe" ] || { echo "build bench/first_damage first (scripts/build)"; exit 1; }

tmp="$(mktemp -d)"
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$tmp"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$tmp/config"
mkdir -p "$XDG_CONFIG_HOME"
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
# Voluntary context switches of every thread of a process, one line a thread:
# "TID NAME COUNT". A thread that sleeps and is woken counts one.
switches_of() {
    local t
    for t in /proc/"$1"/task/*; do
        [ -r "$t/status" ] || continue
        printf '%s %s %s\n' "${t##*/}" "$(tr ' ' '_' <"$t/comm" 2>/dev/null)" \
            "$(awk '/^voluntary_ctxt_switches:/{print $2}' "$t/status" 2>/dev/null)"
    done
}
# Wake-ups of each thread between two readings, and of all together:
# "NAME COUNT" lines, then "all COUNT". A thread that came after the first
# reading counts from zero; one that ended before the second is not seen.
switches_between() {  # before after
    awk 'NR == FNR { was[$1] = $3; next }
         { n = $3 - ($1 in was ? was[$1] : 0); total += n; print $2, n }
         END { print "all", total + 0 }' "$1" "$2"
}

xpid=""
start_display() {  # WxH
    stop_display
    rm -f "$tmp/display"
    if [ -n "${XVFB_DISPLAY:-}" ]; then  # a display number of the caller's choosing
        Xvfb ":$XVFB_DISPLAY" -noreset -screen 0 "${1}x24" -nolisten tcp 2>/dev/null &
        xpid=$!; pids+=("$xpid")
        for _ in $(seq 100); do xdpyinfo -display ":$XVFB_DISPLAY" >/dev/null 2>&1 && break; sleep 0.05; done
        echo "$XVFB_DISPLAY" >"$tmp/display"
    else
        Xvfb -displayfd 3 -noreset -screen 0 "${1}x24" -nolisten tcp 3>"$tmp/display" 2>/dev/null &
        xpid=$!; pids+=("$xpid")
    fi
    for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
    export DISPLAY=":$(head -n1 "$tmp/display")"
}
stop_display() {
    if [ -n "$xpid" ]; then
        kill "$xpid" 2>/dev/null || true
        wait "$xpid" 2>/dev/null || true
        xpid=""
    fi
}

# Waits for the saver's log to tell that a roll has ended.
wait_for_roll() {  # log
    local lines
    lines="$(wc -l <"$1")"
    for _ in $(seq 2000); do
        [ "$(wc -l <"$1")" -gt "$lines" ] && return 0
        sleep 0.002
    done
    return 1
}

# Presses a key and prints the milliseconds until the saver has ended.
key_to_exit() {  # pid
    local k0
    k0="$(now_ms)"
    xdotool key space
    for _ in $(seq 2500); do kill -0 "$1" 2>/dev/null || break; sleep 0.002; done
    wait "$1" 2>/dev/null || true
    echo $(( $(now_ms) - k0 ))
}

results="$tmp/results"
: >"$results"
measure() {  # size, label, command...
    local size="$1" label="$2"; shift 2
    local x0 pid first own log="$tmp/$label-$size.log"
    # A display of its own: nothing else has drawn on it, and the X server's
    # CPU is this program's doing.
    start_display "$size"
    x0="$(cpu_of "$xpid")"
    # The first frame from the launch: the screen's first damage after it.
    # The saver also logs the time from its main() to its first paint.
    coproc PROBE { "$probe"; }
    read -r _ <&"${PROBE[0]}"
    SNAKES_LADDERS_LOG="$log" "$@" >/dev/null 2>&1 &
    pid=$!; pids+=("$pid")
    read -r first <&"${PROBE[0]}" || first="n/a"
    wait "$PROBE_PID" 2>/dev/null || true
    own="n/a"
    if [ "$label" = saver ]; then
        for _ in $(seq 500); do
            own="$(grep -o 'first frame after [0-9]*' "$log" 2>/dev/null | grep -o '[0-9]*$' || true)"
            [ -n "$own" ] && break
            own="n/a"
            sleep 0.01
        done
    fi
    # Wake-ups and CPU are counted over the measured time, from a second
    # after the first frame on; the start-up's CPU apart.
    sleep 1
    local c0 xs cpu xcpu mem wake startup
    c0="$(cpu_of "$pid")"
    xs="$(cpu_of "$xpid")"
    startup="$(awk -v a="$c0" -v b="$xs" -v x="$x0" 'BEGIN{print a + b - x}')"
    switches_of "$pid" >"$tmp/$label-$size.sw0"
    sleep "$seconds"
    switches_of "$pid" >"$tmp/$label-$size.sw1"
    switches_between "$tmp/$label-$size.sw0" "$tmp/$label-$size.sw1" >"$tmp/$label-$size.wake"
    wake="$(awk '$1 == "all" {print $2}' "$tmp/$label-$size.wake")"
    cpu="$(awk -v a="$(cpu_of "$pid")" -v b="$c0" 'BEGIN{print a - b}')"
    xcpu="$(awk -v a="$(cpu_of "$xpid")" -v b="$xs" 'BEGIN{print a - b}')"
    mem="$(mem_of "$pid")"
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$size $label $cpu $xcpu $mem $first $own $wake $startup" >>"$results"
    stop_display
}

# Key-to-exit of the saver, over several short runs.
exit_samples() {  # kind: between-rolls | random
    local kind="$1" out=()
    for _ in $(seq "$samples"); do
        local log="$tmp/exit.log"
        : >"$log"
        SNAKES_LADDERS_LOG="$log" "$saver" /s >/dev/null 2>&1 &
        local pid=$!; pids+=("$pid")
        sleep 1.5  # past the grace after the load, and the first roll
        if [ "$kind" = between-rolls ]; then
            wait_for_roll "$log" || true
        else
            sleep "$(awk -v r="$RANDOM" 'BEGIN{printf "%.3f", r / 32768 * 2}')"
        fi
        out+=("$(key_to_exit "$pid")")
    done
    printf '%s\n' "${out[@]}" | sort -n | awk -v k="$kind" '
        {v[NR]=$1} END {printf "| %s | %d | %d | %d | %d |\n", k, NR, v[1], v[int((NR+1)/2)], v[NR]}'
}

for size in $sizes; do
    measure "$size" saver "$saver" /s
    measure "$size" "$hack_name" "$hack" -root
done

echo "Each program ran ${seconds} s on a virtual display of each size."
echo
echo "First frame: from the launch to the first drawing on the screen; for the saver also"
echo "from its main() to its first paint, as it logs it."
echo
echo "Wake-ups (voluntary context switches of all the program's threads a second)"
echo "and CPU seconds of the program and of the X server are counted over the"
echo "${seconds} s that begin a second after the first frame; the start-up column is"
echo "the CPU of both up to then."
echo
echo "| screen | program | wake-ups/s | CPU s | X server CPU s | total CPU s | start-up CPU s | RSS MiB | private dirty MiB | private clean MiB | first frame ms | from main() ms |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
awk -v s="$seconds" '{printf "| %s | %s | %.1f | %.2f | %.2f | %.2f | %.2f | %.1f | %.1f | %.1f | %s | %s |\n",
      $1, $2, $10 / s, $3, $4, $3 + $4, $11, $5 / 1024, $6 / 1024, $7 / 1024, $8, $9}' "$results"
echo
echo "Wake-ups a second by thread:"
echo
echo "| screen | program | thread | wake-ups/s |"
echo "|---|---|---|---|"
for f in "$tmp"/*.wake; do
    name="$(basename "$f" .wake)"
    awk -v p="${name%-*}" -v z="${name##*-}" -v s="$seconds" \
        '$1 != "all" {printf "| %s | %s | %s | %.2f |\n", z, p, $1, $2 / s}' "$f"
done

first_size="${sizes%% *}"
if [ "$samples" -gt 0 ]; then
    start_display "$first_size"
    echo
    echo "Key to exit of the saver at $first_size, ms ($samples runs of each kind; a key during a walk waits for the move):"
    echo
    echo "| when the key comes | runs | min | median | max |"
    echo "|---|---|---|---|---|"
    exit_samples between-rolls
    exit_samples random
    stop_display
fi

# The goals: private dirty memory at most 4 MiB at 1080p; RSS at 4K at most
# 5 MiB above 1080p; at most 6 wake-ups a second; the saver's CPU with the X
# server's at most half the hack's; the first frame within 60 ms.
echo
echo "Goals:"
awk -v hack="$hack_name" -v secs="$seconds" '
    $2 == "saver" { rss[$1] = $5; dirty[$1] = $6; cpu[$1] = $3 + $4; first[$1] = $9; wake[$1] = $10 }
    $2 == hack { hcpu[$1] = $3 + $4 }
    function verdict(ok) { return ok ? "met" : "NOT met" }
    END {
        if ("1920x1080" in dirty)
            printf "- private dirty memory at 1920x1080: %.1f MiB (goal <= 4): %s\n",
                dirty["1920x1080"] / 1024, verdict(dirty["1920x1080"] <= 4 * 1024)
        if (("1920x1080" in rss) && ("3840x2160" in rss))
            printf "- RSS at 3840x2160 minus 1920x1080: %.1f MiB (goal <= 5): %s\n",
                (rss["3840x2160"] - rss["1920x1080"]) / 1024,
                verdict(rss["3840x2160"] - rss["1920x1080"] <= 5 * 1024)
        for (s in wake)
            printf "- wake-ups at %s: %.1f a second (goal <= 6): %s\n",
                s, wake[s] / secs, verdict(wake[s] / secs <= 6)
        for (s in cpu) if (s in hcpu)
            printf "- CPU with the X server at %s: %.2f s against %.2f s of %s (goal <= 0.5x): %s\n",
                s, cpu[s], hcpu[s], hack, verdict(cpu[s] <= 0.5 * hcpu[s])
        for (s in first)
            printf "- first frame at %s, from main(): %s ms (goal <= 60 on a quiet machine): %s\n",
                s, first[s], verdict(first[s] != "n/a" && first[s] <= 60)
    }' "$results"
