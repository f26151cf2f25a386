#!/usr/bin/env bash
# The Debian package as a packager's reviewer sees it: its metadata, its
# file list, its desktop files, AppStream data and manual, and lintian.
# Usage: check_deb.sh DEB
set -u
deb="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
note() { echo "  $*"; }

version="$("$root/scripts/version")"
[ "$(basename "$deb")" = "snakes-ladders_${version}_amd64.deb" ] || fail "file name $(basename "$deb")"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = snakes-ladders ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
# Dependencies come from the libraries the program is linked to.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libasound2 libsndfile1 libpam0g libxcb1 libc6; do
    field Depends | grep -q "\b$lib\b" || fail "Depends misses $lib: $(field Depends)"
done
note "Depends: $(field Depends)"

# Every file where Debian and the desktops look, and nothing else.
dpkg-deb -c "$deb" >"$tmp/listing"
awk '{print $6}' "$tmp/listing" | sed 's|^\./|/|' | grep -v '/$' | sort >"$tmp/files"
cat >"$tmp/expected" <<LIST
/etc/pam.d/snakes-ladders
/usr/bin/snakes-ladders
/usr/libexec/xscreensaver/snakes-ladders
/usr/share/applications/org.snakesladders.SnakesLadders.desktop
/usr/share/applications/screensavers/snakes-ladders.desktop
/usr/share/doc/snakes-ladders/changelog.gz
/usr/share/doc/snakes-ladders/copyright
$(for s in 16 32 48 64 128 256; do echo "/usr/share/icons/hicolor/${s}x${s}/apps/snakes-ladders.png"; done)
/usr/share/man/man6/snakes-ladders.6.gz
/usr/share/metainfo/org.snakesladders.SnakesLadders.metainfo.xml
$(cd "$root/resources/sound" && ls ./*.wav | sed 's|^\./|/usr/share/snakes-ladders/sound/|')
/usr/share/xscreensaver/config/snakes-ladders.xml
LIST
sort -o "$tmp/expected" "$tmp/expected"
diff -u "$tmp/expected" "$tmp/files" >"$tmp/diff" || { cat "$tmp/diff"; fail "the package's files differ"; }
grep -q ' ./usr/libexec/xscreensaver/snakes-ladders -> ../../bin/snakes-ladders$' "$tmp/listing" ||
    fail "the hack is not a relative link to the program"
dpkg-deb -e "$deb" "$tmp/control"
grep -qx /etc/pam.d/snakes-ladders "$tmp/control/conffiles" || fail "the PAM service is not a conffile"
note "$(wc -l <"$tmp/files") files where Debian and the desktops look"

dpkg-deb -x "$deb" "$tmp/tree"
desktop-file-validate "$tmp/tree/usr/share/applications/org.snakesladders.SnakesLadders.desktop" ||
    fail "the options' desktop file"
grep -q '^Exec=snakes-ladders /c$' "$tmp/tree/usr/share/applications/org.snakesladders.SnakesLadders.desktop" ||
    fail "the desktop entry does not open the options"
mate="$tmp/tree/usr/share/applications/screensavers/snakes-ladders.desktop"
# The screen-saver entry: a reserved category, so a hint, never an error.
desktop-file-validate "$mate" >"$tmp/dfv" || { cat "$tmp/dfv"; fail "the MATE entry"; }
for line in 'Exec=snakes-ladders --root' 'TryExec=snakes-ladders' 'Categories=Screensaver;' 'OnlyShowIn=MATE;'; do
    grep -qxF "$line" "$mate" || fail "the MATE entry lacks $line"
done
appstreamcli validate --no-net "$tmp/tree/usr/share/metainfo/org.snakesladders.SnakesLadders.metainfo.xml" >"$tmp/as" 2>&1 ||
    { cat "$tmp/as"; fail "appstreamcli rejects the metainfo"; }
grep -q "release version=\"$version\"" "$tmp/tree/usr/share/metainfo/org.snakesladders.SnakesLadders.metainfo.xml" ||
    fail "the AppStream release is not $version"
warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/tree/usr/share/man/man6/snakes-ladders.6.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "the manual: $warnings"
zcat "$tmp/tree/usr/share/man/man6/snakes-ladders.6.gz" | grep -q "/usr/share/snakes-ladders/sound/" ||
    fail "the manual does not name the installed sound folder"
note "desktop files, AppStream data and manual valid"

# lintian: no error and no warning (informational tags are listed).
lintian --fail-on error,warning --display-info "$deb" >"$tmp/lintian" 2>&1
status=$?
grep -v "running with root privileges" "$tmp/lintian" | sed 's/^/  lintian: /'
[ "$status" = 0 ] || fail "lintian reports errors or warnings"
echo "PASS: deb"
