#!/usr/bin/env bash
# The options dialog saves N times (default 100) while a saver runs and reads
# the settings at every game start. The saver plays in a window it is given
# (as under XScreenSaver), so that it holds no grab and the dialog gets the
# keys. Its clock runs 20 times as fast under faketime (when installed) so
# that it starts games, and reads the file, often; every game it starts must
# show the stored settings (a torn or lost file would give the defaults). After each save the file
# holds all nine keys with the saved values, nothing torn; the saver stays up.
# Usage: bench/soak_options_save.sh [N]
source "$(dirname "$0")/soak_lib.sh"
count="${1:-100}"
start_x 1024x768
mkdir -p "$XDG_CONFIG_HOME/snakes-ladders"
ini="$XDG_CONFIG_HOME/snakes-ladders/snakes-ladders.scr.ini"
# Games as short as they get, so that the saver reads the file often.
printf '[Settings]\nResult%%20Time=2\nGame_Type=1\nCreator=Tomarik\n' >"$ini"
open_host 640 480 || { echo "no host window" >&2; exit 1; }
speed=()
command -v faketime >/dev/null && speed=(faketime -f "@$(date '+%Y-%m-%d %H:%M:%S') x20")
SNAKES_LADDERS_LOG="$tmp/play.txt" "${speed[@]}" "$saver" --window-id "$host_id" 2>"$tmp/saver.err" &
saver_pid=$!; pids+=($saver_pid)
wait_for '[ -n "$(xwininfo -children -id "$host_id" | awk '"'"'/^ +0x/{print $1; exit}'"'"')" ]' 30 ||
    { cat "$tmp/saver.err"; echo "the saver drew nothing" >&2; exit 1; }
start=$SECONDS
for i in $(seq "$count"); do
    "$saver" /c 2>"$tmp/dialog.err" &
    pid=$!; pids+=($pid)
    id="$(find_window "Zarvo Snakes and Ladders Screen Saver Options")" ||
        { cat "$tmp/dialog.err"; echo "save $i: no options window" >&2; exit 1; }
    xdotool windowfocus --sync "$id" key Return
    wait_exit "$pid" 10 || { echo "save $i: OK did not close the dialog" >&2; exit 1; }
    [ "$status" = 0 ] || { echo "save $i: exit status $status" >&2; exit 1; }
    for kv in "Board_Color=0" "Music=0" "Walk=0" "Game_Type=1" "ONE=0" "Creator=Tomarik" \
              "Winner=4" "Result%20Time=2" "Background%20Colour=0"; do
        grep -qxF "$kv" "$ini" || { cat "$ini"; echo "save $i: the file lacks $kv" >&2; exit 1; }
    done
    kill -0 "$saver_pid" 2>/dev/null || { cat "$tmp/saver.err"; echo "save $i: the saver ended" >&2; exit 1; }
done
games="$(grep -c " starts: " "$tmp/play.txt" || true)"
other="$(grep " starts: " "$tmp/play.txt" | grep -vc "starts: Tomarik alone, no snakes, everyone on the board" || true)"
[ "$other" = 0 ] || { grep " starts: " "$tmp/play.txt" | sort | uniq -c; echo "games started without the stored settings" >&2; exit 1; }
echo "saves: $count in $((SECONDS - start)) s, every one whole; the saver ran throughout and started $games games, each with the stored settings"
