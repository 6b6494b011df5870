#!/bin/sh
# Installs the built program into a staging folder and packs it as a .deb,
# then checks what lands where: the file list of both, the relative link in
# bin/, the web engine linked by the web login module alone, the desktop
# entry and metainfo under their validators, and the package's fields. Run
# after a build (./build.sh); BUILD_DIR as there.
set -e
cd "$(dirname "$0")/.."
BUILD_DIR="$(cd "${BUILD_DIR:-build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

expected="usr/bin/ryn
usr/lib/ryn/ryn
usr/lib/ryn/weblogin.so
$(for ts in translations/*.ts; do echo "usr/lib/ryn/translations/$(basename "$ts" .ts).qm"; done)
usr/share/applications/com.quillmer.Ryn.desktop
usr/share/metainfo/com.quillmer.Ryn.metainfo.xml
$(for n in 16 32 48 64 128 256; do echo "usr/share/icons/hicolor/${n}x$n/apps/ryn.png"; done)
usr/share/icons/hicolor/scalable/apps/ryn.svg"
expected="$(echo "$expected" | sort)"
echo "$expected" > "$work/want"

DESTDIR="$work/stage" cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
staged="$(cd "$work/stage" && find . ! -type d | sed 's|^\./||' | sort)"
[ "$staged" = "$expected" ] || fail "installed files differ:
$(echo "$staged" | diff "$work/want" - || true)"
[ "$(readlink "$work/stage/usr/bin/ryn")" = "../lib/ryn/ryn" ] || fail "bin/ryn is not a relative link to lib/ryn/ryn"
[ -x "$work/stage/usr/lib/ryn/ryn" ] || fail "lib/ryn/ryn is not executable"
# The program starts without the web engine; its login module brings it.
needed() { objdump -p "$1" | sed -n 's/^ *NEEDED *//p'; }
needed "$work/stage/usr/lib/ryn/ryn" | grep -q WebEngine && fail "lib/ryn/ryn links Qt WebEngine"
needed "$work/stage/usr/lib/ryn/weblogin.so" | grep -q libQt5WebEngineWidgets ||
    fail "lib/ryn/weblogin.so does not link Qt WebEngine"

desktop-file-validate "$work/stage/usr/share/applications/com.quillmer.Ryn.desktop"
appstreamcli validate --no-net "$work/stage/usr/share/metainfo/com.quillmer.Ryn.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$work/stage/usr/share/metainfo/com.quillmer.Ryn.metainfo.xml"

(cd "$BUILD_DIR" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb="$(ls "$work"/pkg/ryn_*.deb)"
packed="$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)"
[ "$packed" = "$expected" ] || fail "package files differ:
$(echo "$packed" | diff "$work/want" - || true)"
# The dependencies come from the libraries the program and its module link.
for lib in libqt5widgets5 libqt5webenginewidgets5 libjansson4 libc6; do
    dpkg-deb -f "$deb" Depends | grep -q "$lib" || fail "Depends lacks $lib"
done
for field in Maintainer Section Description; do
    [ -n "$(dpkg-deb -f "$deb" $field)" ] || fail "no $field"
done
# The Korean interface needs a Hangul font.
dpkg-deb -f "$deb" Recommends | grep -qw "fonts-nanum" || fail "Recommends lacks fonts-nanum"

echo "check_install: $(basename "$deb") and the staged install are complete"
