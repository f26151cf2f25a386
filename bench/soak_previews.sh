#!/usr/bin/env bash
# N previews (default 20) whose host window is destroyed at a random moment
# in the first 100 ms: each must end or refuse within 10 s, never stay.
# Usage: bench/soak_previews.sh [N]
source "$(dirname "$0")/soak_lib.sh"
count="${1:-20}"
start_x 800x600
before="$(savers_running)"
ended=0; refused=0
for i in $(seq "$count"); do
    open_host 152 112 || { echo "no host window" >&2; exit 1; }
    delay_ms=$((RANDOM % 101))
    "$saver" /p "$host_id" 2>/dev/null &
    pid=$!; pids+=($pid)
    sleep "$(printf '0.%03d' "$delay_ms")"
    echo >&"$host_fd"
    wait_exit "$pid" 10 || { echo "preview $i outlived its host window (destroyed after $delay_ms ms)" >&2; exit 1; }
    case "$status" in
        0) ended=$((ended + 1)) ;;
        2) refused=$((refused + 1)) ;;
        *) echo "preview $i: exit status $status after $delay_ms ms" >&2; exit 1 ;;
    esac
done
[ "$(savers_running)" = "$before" ] || { echo "a preview process is left" >&2; exit 1; }
echo "previews: $count, ended $ended, refused $refused (window gone before the check); none left"
