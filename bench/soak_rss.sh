#!/usr/bin/env bash
# The full-screen saver under Xvfb for MINUTES minutes (default 30),
# sampling its resident and private dirty memory each minute. Prints one line
# a minute and the growth from the first minute to the last; fails when the
# saver ends by itself.
# Usage: bench/soak_rss.sh [MINUTES] [WxH]
source "$(dirname "$0")/soak_lib.sh"
minutes="${1:-30}"
size="${2:-1920x1080}"
interval="${INTERVAL:-60}"   # seconds between samples

start_x "$size"
SNAKES_LADDERS_LOG="$tmp/play.txt" "$saver" /s 2>"$tmp/err" &
pid=$!; pids+=($pid)
find_window "Snakes and Ladders" >/dev/null || { cat "$tmp/err"; echo "no saver window" >&2; exit 1; }

echo "minute rss_kB private_dirty_kB"
first=""; last=""
for minute in $(seq 0 "$minutes"); do
    [ "$minute" -gt 0 ] && sleep "$interval"
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0; wait "$pid" || status=$?
        cat "$tmp/err"; tail -n 5 "$tmp/play.txt"; display_gone
        echo "the saver ended by itself (exit status $status) after $minute samples" >&2
        exit 1
    fi
    sample="$(mem_of "$pid")"
    echo "$minute $sample"
    [ -z "$first" ] && first="$sample"
    last="$sample"
done
read -r r0 d0 <<<"$first"
read -r r1 d1 <<<"$last"
echo "growth: rss $((r1 - r0)) kB, private dirty $((d1 - d0)) kB over $minutes samples"
xdotool key space
wait_exit "$pid" 10 || { echo "a key did not end the saver" >&2; exit 1; }
