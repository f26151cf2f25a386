#!/usr/bin/env bash
# The full-screen saver with its clock sped up by faketime (SPEED times,
# default 200) for MINUTES minutes of real time (default 30: 100 hours of the
# saver's time), sampling memory each minute. RESULT_TIME (default 3, a value
# that keeps the result panel up for good) is stored first, so that the
# panel's ticks run on for days.
# Usage: bench/soak_faketime.sh [MINUTES] [SPEED]
source "$(dirname "$0")/soak_lib.sh"
minutes="${1:-30}"
speed="${2:-200}"
command -v faketime >/dev/null || { echo "faketime is missing (apt-get install faketime)" >&2; exit 1; }
start_x 1024x768
mkdir -p "$XDG_CONFIG_HOME/snakes-ladders"
ini="$XDG_CONFIG_HOME/snakes-ladders/snakes-ladders.scr.ini"
printf '[Settings]\nResult%%20Time=%s\nONE=1\nWalk=1\n' "${RESULT_TIME:-3}" >"$ini"
SNAKES_LADDERS_LOG="$tmp/play.txt" faketime -f "@$(date '+%Y-%m-%d %H:%M:%S') x$speed" \
    "$saver" /s 2>"$tmp/err" &
faketime_pid=$!; pids+=($faketime_pid)
saver_pid="$(saver_below "$faketime_pid")" || { cat "$tmp/err"; echo "no saver process" >&2; exit 1; }
find_window "Snakes and Ladders" >/dev/null || { cat "$tmp/err"; echo "no saver window" >&2; exit 1; }
echo "minute simulated_hours rss_kB private_dirty_kB"
first=""; last=""
for minute in $(seq 0 "$minutes"); do
    [ "$minute" -gt 0 ] && sleep 60
    kill -0 "$saver_pid" 2>/dev/null || { cat "$tmp/err"; echo "the saver ended by itself" >&2; exit 1; }
    sample="$(mem_of "$saver_pid")"
    echo "$minute $((minute * speed / 60)) $sample"
    [ -z "$first" ] && first="$sample"
    last="$sample"
done
read -r r0 d0 <<<"$first"
read -r r1 d1 <<<"$last"
echo "growth: rss $((r1 - r0)) kB, private dirty $((d1 - d0)) kB over $((minutes * speed / 60)) simulated hours," \
    "$(grep -c ' starts: ' "$tmp/play.txt" || true) games started"
xdotool key space
wait_exit "$faketime_pid" 10 || { echo "a key did not end the saver" >&2; exit 1; }
