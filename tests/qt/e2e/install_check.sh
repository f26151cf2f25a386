#!/usr/bin/env bash
# Installs the build into temporary prefixes, as a user would with
# `cmake --install BUILD --prefix DIR`, and checks that everything lands
# under DIR where the desktops look, that the installed program finds its
# sound folder and answers --version, and that the uninstall removes every
# file and folder of several installs.
# Usage: install_check.sh CMAKE BUILD_DIR
set -u
cmake_bin="$1"
build="$2"

tmp="$(mktemp -d)"
# The build's running list of installs is its user's: kept aside meanwhile.
all="$build/install_manifest_all.txt"
[ -e "$all" ] && mv "$all" "$tmp/user_manifest_all.txt"
restore() {
    rm -f "$all"
    [ -e "$tmp/user_manifest_all.txt" ] && mv "$tmp/user_manifest_all.txt" "$all"
    rm -rf "$tmp"
}
trap restore EXIT
fail() { echo "FAIL: $*"; exit 1; }

install_into() {
    "$cmake_bin" --install "$build" --prefix "$1" >"$tmp/install.log" 2>&1 ||
        { cat "$tmp/install.log"; fail "install into $1 failed"; }
}

installed=(bin/snakes-ladders libexec/xscreensaver/snakes-ladders
           share/snakes-ladders/sound/start.wav share/xscreensaver/config/snakes-ladders.xml
           share/applications/screensavers/snakes-ladders.desktop
           share/applications/org.snakesladders.SnakesLadders.desktop
           share/metainfo/org.snakesladders.SnakesLadders.metainfo.xml
           share/icons/hicolor/48x48/apps/snakes-ladders.png
           share/icons/hicolor/256x256/apps/snakes-ladders.png
           share/man/man6/snakes-ladders.6.gz share/doc/snakes-ladders/copyright)

# 1. With DESTDIR (a packager's staging folder): nothing lands outside
# DESTDIR/PREFIX, and no running list is kept.
prefix="$tmp/prefix"
DESTDIR="$tmp/dest" install_into "$prefix"
outside="$(find "$tmp/dest" \( -type f -o -type l \) ! -path "$tmp/dest$prefix/*")"
[ -z "$outside" ] || fail "written outside the prefix: $outside"
for f in "${installed[@]}" etc/pam.d/snakes-ladders; do
    [ -e "$tmp/dest$prefix/$f" ] || fail "$f not installed"
done
[ ! -e "$all" ] || fail "a staged install joined the running list"
# The PAM service follows GNUInstallDirs' rule for the system configuration
# folder of the prefix installed to.
for rule in "/usr /etc/pam.d" "/ /etc/pam.d" "/opt/snakes /etc/opt/snakes/pam.d" "/usr/local /usr/local/etc/pam.d"; do
    set -- $rule
    rm -rf "$tmp/rule"
    DESTDIR="$tmp/rule" install_into "$1"
    [ -f "$tmp/rule$2/snakes-ladders" ] || fail "prefix $1: the PAM service is not in $2"
done

# 2. Twice into a home folder and once more elsewhere, then one uninstall:
# the hack's link leads to the program, the program finds the installed
# sound folder, and nothing of any install is left, empty folders included.
mkdir -p "$tmp/home/.local/share/applications"   # the user's own, which stays
prefix="$tmp/home/.local"
install_into "$prefix"
install_into "$prefix"
install_into "$tmp/other"
[ "$(readlink -f "$prefix/libexec/xscreensaver/snakes-ladders")" = "$prefix/bin/snakes-ladders" ] ||
    fail "the hack's link does not lead to the program"
case "$(readlink "$prefix/libexec/xscreensaver/snakes-ladders")" in
    /*) fail "the hack's link is absolute" ;;
esac
for f in "${installed[@]}" etc/pam.d/snakes-ladders; do
    [ -e "$prefix/$f" ] || fail "$f not installed in $prefix"
done
"$prefix/bin/snakes-ladders" --version | grep -qx "snakes-ladders [0-9][0-9.]*" ||
    fail "--version: $("$prefix/bin/snakes-ladders" --version 2>&1)"
grep -q "^file $prefix/" "$all" && grep -q "^file $tmp/other/" "$all" || fail "the running list misses an install"
"$cmake_bin" --build "$build" --target uninstall >"$tmp/uninstall.log" 2>&1 ||
    { cat "$tmp/uninstall.log"; fail "the uninstall failed"; }
left="$(find "$prefix" "$tmp/other" -mindepth 1 2>/dev/null | grep -vx "$prefix/share\|$prefix/share/applications")"
[ -z "$left" ] || fail "left after the uninstall: $left"
[ -d "$prefix/share/applications" ] || fail "the uninstall took a folder it did not make"
echo "PASS: install"
