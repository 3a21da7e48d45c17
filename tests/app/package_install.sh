#!/bin/sh
# Builds the desktop game's Debian package, unpacks it into a scratch root away
# from the source tree and checks it as a player's machine would see it: the
# Depends name the runtime libraries, every file is in its standard place, the
# menu entry and metadata validate, lintian finds no error, warning or missing
# hardening, and the unpacked `puntos` finds its own assets and writes a screenshot.
#   package_install.sh BUILD_DIR APP_ID
set -eu
build=$1
id=$2
work=$(mktemp -d /tmp/puntos-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(ls "$work"/pkg/puntos_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no .deb"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for p in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libcurl4 libpugixml1v5 libsecret-1-0 \
         libpng16-16 libc6 libstdc++6 fonts-dejavu-core; do
  echo "$names" | grep -Fqx "$p" || fail "Depends lacks $p"
done
echo "$names" | grep -Eqx "libicu[0-9]+" || fail "Depends lacks libicu"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
for f in usr/games/puntos usr/share/puntos/idiomas.xml usr/share/puntos/historias/tutorial.xml \
         "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
         usr/share/doc/puntos/copyright usr/share/doc/puntos/changelog.gz usr/share/man/man6/puntos.6.gz; do
  [ -f "$root/$f" ] || fail "the package has no /$f"
done
[ -x "$root/usr/games/puntos" ] || fail "/usr/games/puntos is not executable"
zcat "$root/usr/share/man/man6/puntos.6.gz" | grep -Fq 'screenshot' || fail "the man page lacks --screenshot"

# lintian: no error or warning, and the hardening it looks for (bindnow, fortify).
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup test)"
lintian --info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
if grep -E '^(E|W): |hardening-no-' "$work/lintian.log" >&2; then fail "lintian finds faults in the package"; fi

# The icon at each theme size, a PNG of that size. Width and height are the
# big-endian words at bytes 16 and 20 of the file.
for n in 16 24 32 48 64 128 256 512; do
  png="$root/usr/share/icons/hicolor/${n}x${n}/apps/$id.png"
  [ -f "$png" ] || fail "no ${n}x${n} icon"
  [ "$(od -An -tx1 -j1 -N3 "$png" | tr -d ' \n')" = 504e47 ] || fail "the ${n}x${n} icon is not a PNG"
  size=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }')
  [ "$size" = "${n}x${n}" ] || fail "the ${n}x${n} icon is $size"
done

# The menu entry starts the installed program by name and shows the icon.
grep -qx "Exec=puntos" "$root/usr/share/applications/$id.desktop" || fail "the menu entry does not start puntos"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the menu entry names another icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the menu entry does not validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream metadata does not validate"
fi

# The unpacked game, with no hint where its assets are: it must take those
# beside it in the scratch root (the source tree's are not above /tmp).
mkdir -p "$work/data"
env -u PUNTOS_ASSETS_DIR SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software XDG_DATA_HOME="$work/data" \
  "$root/usr/games/puntos" --screenshot "$work/shot.png" --after 1 >"$work/run.log" 2>&1 ||
  { cat "$work/run.log" >&2; fail "the installed puntos did not write its screenshot"; }
[ -s "$work/shot.png" ] || fail "no screenshot written"
[ "$(od -An -tx1 -j1 -N3 "$work/shot.png" | tr -d ' \n')" = 504e47 ] || fail "the screenshot is not a PNG"

# PUNTOS_ASSETS_DIR still wins over the installed folder.
mkdir -p "$work/empty"
if PUNTOS_ASSETS_DIR="$work/empty" SDL_VIDEODRIVER=offscreen XDG_DATA_HOME="$work/data" \
   "$root/usr/games/puntos" --screenshot "$work/shot2.png" --after 1 >"$work/run2.log" 2>&1; then
  fail "the installed puntos ignored PUNTOS_ASSETS_DIR"
fi
grep -q "PUNTOS_ASSETS_DIR" "$work/run2.log" || { cat "$work/run2.log" >&2; fail "no word of PUNTOS_ASSETS_DIR in the error"; }
echo "package $(basename "$deb") checked"
