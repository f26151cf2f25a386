#!/usr/bin/env bash
# The Debian package on this very system, as a user meets it: installed with
# apt, the saver started by its bare name under the real XScreenSaver daemon
# and full screen, its cues read from the installed sound folder, then purged
# with nothing left behind.
# Usage: deb_round.sh DEB BUILD_DIR   (as root, or with sudo that asks nothing)
set -u
deb="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
build="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
fail() { echo "FAIL: $*"; exit 1; }
note() { echo "  $*"; }

sudo=()
if [ "$(id -u)" != 0 ]; then
    sudo -n true 2>/dev/null || { echo "SKIP: installing a package needs root or sudo without a password"; exit 0; }
    sudo=(sudo -n)
fi
if dpkg-query -W -f='${Status}' snakes-ladders 2>/dev/null | grep -q "ok installed"; then
    echo "SKIP: a snakes-ladders package is already installed here; purge it to run this test"
    exit 0
fi

tmp="$(mktemp -d)"
. "$root/tests/lib/x_session.sh"
chmod 755 "$tmp"
cleanup() {
    stop_x
    dpkg-query -W snakes-ladders >/dev/null 2>&1 &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq snakes-ladders >/dev/null 2>&1
    rm -rf "$tmp"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "$deb" >"$tmp/apt.log" 2>&1 ||
    { tail -n 20 "$tmp/apt.log"; fail "apt could not install $deb"; }
dpkg -L snakes-ladders | sort >"$tmp/owned"
version="$("$root/scripts/version")"
[ "$(snakes-ladders --version)" = "snakes-ladders $version" ] || fail "--version: $(snakes-ladders --version)"
snakes-ladders --help | grep -q -- "--window-id ID" || fail "--help names no --window-id"
[ "$(man -w 6 snakes-ladders 2>/dev/null)" = /usr/share/man/man6/snakes-ladders.6.gz ] || fail "man 6 snakes-ladders finds no page"
note "installed: --version, --help and the manual answer"

# Under the real daemon, by its bare name in programs:.
E2E_SAVER_INSTALLED=1 E2E_X_PROBE="$build/tests/qt/e2e/e2e_x_probe" \
    "$root/tests/qt/e2e/run_e2e.sh" /usr/bin/snakes-ladders "$build/tests/qt/e2e/e2e_host_window" \
    /usr/bin/snakes-ladders xscreensaver-daemon >"$tmp/e2e.log" 2>&1
grep -q "^PASS: " "$tmp/e2e.log" || { cat "$tmp/e2e.log"; fail "the installed hack under the XScreenSaver daemon"; }
note "the XScreenSaver daemon ran the installed hack by its bare name"

# Full screen with sound on: the cues come from /usr/share/snakes-ladders/sound.
# With a walking cue every step opens a file, so the first roll shows it.
start_x_from 1024x768 300 500 || fail "no virtual display started"
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME/snakes-ladders" && mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[Settings]\nMusic=1\nWalk=1\n' >"$XDG_CONFIG_HOME/snakes-ladders/snakes-ladders.scr.ini"
inotifywait -t 60 -e open --format '%w%f' /usr/share/snakes-ladders/sound/ >"$tmp/opened" 2>"$tmp/watch.log" &
watch=$!
wait_for "grep -q 'Watches established' '$tmp/watch.log' || ! kill -0 $watch" 10 || true
SNAKES_LADDERS_LOG="$tmp/play.log" snakes-ladders /s >"$tmp/saver.log" 2>&1 &
saver=$!
wait "$watch"
alive=no
kill -0 "$saver" 2>/dev/null && alive=yes
kill "$saver" 2>/dev/null; wait "$saver" 2>/dev/null
if ! grep -q '^/usr/share/snakes-ladders/sound/.*\.wav$' "$tmp/opened"; then
    echo "-- the watch:"; cat "$tmp/watch.log"
    echo "-- the saver (running at the end: $alive):"; cat "$tmp/saver.log"
    echo "-- its play:"; tail -n 5 "$tmp/play.log" 2>/dev/null
    fail "the installed saver read no cue from its sound folder"
fi
note "the installed saver played $(head -n1 "$tmp/opened")"

# Purged: no file of the package, no folder of its own, no conffile.
"${sudo[@]}" apt-get purge -y -qq snakes-ladders >"$tmp/apt.log" 2>&1 || { tail "$tmp/apt.log"; fail "apt purge failed"; }
left=""
while read -r f; do
    [ -e "$f" ] || [ -L "$f" ] || continue
    [ -d "$f" ] && [ ! -L "$f" ] && [ -n "$(dpkg -S "$f" 2>/dev/null)" ] && continue   # a folder others own
    [ -d "$f" ] && [ ! -L "$f" ] && case "$f" in /usr/share/*/snakes-ladders) ;; *) continue ;; esac
    left="$left $f"
done <"$tmp/owned"
[ -z "$left" ] || fail "left after apt purge:$left"
[ ! -e /etc/pam.d/snakes-ladders ] || fail "the PAM service stays"
dpkg-query -W snakes-ladders >/dev/null 2>&1 && fail "dpkg still knows the package"
note "purged: nothing left"
echo "PASS: deb round"
