#!/usr/bin/env bash
# Installs the build into temporary prefixes, as a user would with
# `cmake --install BUILD --prefix DIR`, and checks that everything lands
# under DIR, that the links lead to the program, and that removing what the
# install manifest lists leaves nothing behind.
# Usage: install_check.sh CMAKE BUILD_DIR
set -u
cmake_bin="$1"
build="$2"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The component keeps the manifest of this run apart from the user's own
# install_manifest.txt.
install_into() {
    local manifest="$build/install_manifest_Unspecified.txt"
    rm -f "$manifest"
    "$cmake_bin" --install "$build" --prefix "$1" --component Unspecified >"$tmp/install.log" 2>&1 ||
        { cat "$tmp/install.log"; fail "install into $1 failed"; }
    mv "$manifest" "$2"
}

# 1. With DESTDIR: nothing may land outside DESTDIR/PREFIX.
prefix="$tmp/prefix"
DESTDIR="$tmp/dest" install_into "$prefix" "$tmp/manifest1"
outside="$(find "$tmp/dest" \( -type f -o -type l \) ! -path "$tmp/dest$prefix/*")"
[ -z "$outside" ] || fail "written outside the prefix: $outside"
# The program's folder follows the configured library folder (lib, or
# lib/<multiarch> for a /usr prefix).
home="$(grep -m1 '/snakes-ladders/snakes-ladders$' "$tmp/manifest1")"
[ -n "$home" ] || fail "the manifest lists no program"
home="$(dirname "${home#"$prefix"/}")"
for f in "$home/snakes-ladders" bin/snakes-ladders libexec/xscreensaver/snakes-ladders \
         share/xscreensaver/config/snakes-ladders.xml etc/pam.d/snakes-ladders; do
    [ -e "$tmp/dest$prefix/$f" ] || [ -L "$tmp/dest$prefix/$f" ] || fail "$f not installed"
done
ls "$tmp/dest$prefix/$home/sound/"*.wav >/dev/null 2>&1 || fail "no sound folder beside the program"

# 2. Into a home folder, without root's places: the links work and the
# manifest lists everything that was made.
prefix="$tmp/home/.local"
install_into "$prefix" "$tmp/manifest2"
program="$prefix/$home/snakes-ladders"
[ -x "$program" ] || fail "no program in $program"
for link in "$prefix/bin/snakes-ladders" "$prefix/libexec/xscreensaver/snakes-ladders"; do
    [ "$(readlink -f "$link")" = "$program" ] || fail "$link does not lead to the program"
    grep -qxF "$link" "$tmp/manifest2" || fail "$link is not in the install manifest"
done
outside="$(grep -vF "$prefix/" "$tmp/manifest2")"
[ -z "$outside" ] || fail "the manifest lists places outside the prefix: $outside"
# Uninstalling the usual way: remove what the manifest lists.
xargs -d '\n' rm -f <"$tmp/manifest2"
left="$(find "$prefix" ! -type d)"
[ -z "$left" ] || fail "left after removing the manifest's files: $left"
echo "PASS: install"
