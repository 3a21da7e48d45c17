#!/bin/sh
# Builds the game server's Debian package, puntos-server, from a build folder: the
# program, the default rooms file, the systemd unit and /etc/puntos/server.conf (a
# conffile readable by root only, since it holds the API key), the manual page, and the
# copyright file, changelog and maintainer the game's package has (the build folder's
# debian/ and its PUNTOS_PACKAGE_CONTACT). Depends come from the libraries the program
# links (dpkg-shlibdeps).
#   build-deb.sh BUILD_DIR OUT_DIR     writes OUT_DIR/puntos-server_VERSION_ARCH.deb
set -eu
build=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
version=$(sed -n 's/^project(Puntos VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
arch=$(dpkg --print-architecture)
contact=$(sed -n 's/^PUNTOS_PACKAGE_CONTACT:STRING=//p' "$build/CMakeCache.txt")
[ -n "$contact" ] || { echo "build-deb.sh: $build/CMakeCache.txt names no PUNTOS_PACKAGE_CONTACT" >&2; exit 1; }
for f in copyright changelog; do
  [ -f "$build/debian/$f" ] || { echo "build-deb.sh: $build/debian/$f is missing (configure the build first)" >&2; exit 1; }
done
work=$(mktemp -d /tmp/puntos-server-deb-XXXXXX)
trap 'rm -rf "$work"' EXIT
root=$work/root

install -D -m 0755 "$build/server/puntos-server" "$root/usr/bin/puntos-server"
strip --strip-unneeded --remove-section=.comment "$root/usr/bin/puntos-server"
install -D -m 0644 "$src/server/salas.json" "$root/usr/share/puntos-server/salas.json"
install -D -m 0644 "$here/puntos-server.service" "$root/lib/systemd/system/puntos-server.service"
install -D -m 0640 "$here/server.conf" "$root/etc/puntos/server.conf"
install -d -m 0755 "$root/usr/share/man/man8" "$root/usr/share/doc/puntos-server" "$root/usr/share/lintian/overrides"
gzip -9n <"$here/puntos-server.8" >"$root/usr/share/man/man8/puntos-server.8.gz"
chmod 0644 "$root/usr/share/man/man8/puntos-server.8.gz"
gzip -9n <"$build/debian/changelog" >"$root/usr/share/doc/puntos-server/changelog.gz"
install -m 0644 "$build/debian/copyright" "$root/usr/share/doc/puntos-server/copyright"
chmod 0644 "$root/usr/share/doc/puntos-server/changelog.gz"
# The settings file holds the identity service's key, so it is root's alone.
echo "puntos-server: non-standard-file-perm 0640 != 0644 [etc/puntos/server.conf]" \
  >"$root/usr/share/lintian/overrides/puntos-server"
chmod 0644 "$root/usr/share/lintian/overrides/puntos-server"

mkdir -p "$work/debian" "$root/DEBIAN"
printf 'Source: puntos\n\nPackage: puntos-server\nArchitecture: any\n' >"$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O "$root/usr/bin/puntos-server" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
size=$(du -sk "$root" | cut -f1)
cat >"$root/DEBIAN/control" <<CONTROL
Package: puntos-server
Version: $version
Architecture: $arch
Maintainer: $contact
Installed-Size: $size
Depends: $depends
Section: net
Priority: optional
Description: game server of the Puntos dots-and-boxes game
 The HTTP/JSON service of Puntos's online matches: rooms, boards and running
 games in SQLite or PostgreSQL, players checked with the identity service.
 Runs as the systemd service puntos-server, set up in /etc/puntos/server.conf.
CONTROL
echo /etc/puntos/server.conf >"$root/DEBIAN/conffiles"
(cd "$root" && find usr lib -type f -exec md5sum {} + | sort -k 2) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/md5sums"
cat >"$root/DEBIAN/postinst" <<'POSTINST'
#!/bin/sh
set -e
if [ "$1" = configure ] && [ -d /run/systemd/system ]; then
  systemctl daemon-reload >/dev/null || true
fi
POSTINST
chmod 0755 "$root/DEBIAN/postinst"
mkdir -p "$out"
fakeroot dpkg-deb --build "$root" "$out/puntos-server_${version}_${arch}.deb" >/dev/null 2>&1 ||
  dpkg-deb --root-owner-group --build "$root" "$out/puntos-server_${version}_${arch}.deb" >/dev/null
echo "$out/puntos-server_${version}_${arch}.deb"
