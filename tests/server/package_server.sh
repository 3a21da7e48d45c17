#!/bin/sh
# Builds the game server's Debian package and checks it as an operator's machine would
# see it: its fields and files, lintian without an error, warning or missing hardening,
# the settings file a root-only conffile, the systemd unit
# without a warning from `systemd-analyze verify` and within the "OK" exposure of
# `systemd-analyze security` (4.0, given as 40), and the unpacked program serving with
# the settings file's values (the port, database and key replaced by the test's own).
#   package_server.sh SOURCE_DIR BUILD_DIR
set -eu
src=$1
build=$2
work=$(mktemp -d /tmp/puntos-server-package-XXXXXX)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$("$src/server/packaging/build-deb.sh" "$build" "$work/pkg")
[ -f "$deb" ] || fail "no package was built"
[ "$(dpkg-deb -f "$deb" Package)" = puntos-server ] || fail "wrong package name"
for lib in libc6 libstdc++6 libsqlite3-0 libpq5 libcurl4; do
  dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -Fqx "$lib" || fail "Depends lacks $lib"
done
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"
root=$work/root
grep -Fqx /etc/puntos/server.conf "$work/control/conffiles" || fail "server.conf is not a conffile"
[ "$(stat -c %a "$root/etc/puntos/server.conf")" = 640 ] || fail "server.conf is readable by others"
for f in usr/share/man/man8/puntos-server.8.gz usr/share/doc/puntos-server/changelog.gz; do
  gzip -t "$root/$f" 2>/dev/null || fail "the package lacks $f"
done
[ -f "$root/usr/share/doc/puntos-server/copyright" ] || fail "the package lacks its copyright file"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup test)"
lintian --info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
if grep -E '^(E|W): |hardening-no-' "$work/lintian.log" >&2; then fail "lintian finds faults in the package"; fi
zcat "$root/usr/share/man/man8/puntos-server.8.gz" | grep -Fq 'admin\-port' || fail "the man page lacks --admin-port"
unit=$root/lib/systemd/system/puntos-server.service
for line in DynamicUser=yes StateDirectory=puntos-server ProtectSystem=strict NoNewPrivileges=yes \
            EnvironmentFile=/etc/puntos/server.conf ExecStart=/usr/bin/puntos-server; do
  grep -Fqx "$line" "$unit" || fail "the unit lacks $line"
done

# verify reads the unit as systemd would; it names the programs and files it cannot
# find, so they point into the unpacked package here.
mkdir "$work/unit"
sed "s|=/usr/bin/|=$root/usr/bin/|; s|=/etc/puntos/|=$root/etc/puntos/|" "$unit" >"$work/unit/puntos-server.service"
systemd-analyze verify --man=no "$work/unit/puntos-server.service" >"$work/verify.log" 2>&1 ||
  { cat "$work/verify.log" >&2; fail "systemd-analyze verify failed"; }
[ -s "$work/verify.log" ] && { cat "$work/verify.log" >&2; fail "systemd-analyze verify warned"; }
systemd-analyze security --offline=yes --threshold=40 "$work/unit/puntos-server.service" >"$work/security.log" 2>&1 ||
  { tail -3 "$work/security.log" >&2; fail "the unit's exposure is above 4.0"; }
tail -1 "$work/security.log"

# The program from the package, with the settings file's values.
set -a
. "$root/etc/puntos/server.conf"
set +a
PUNTOS_SERVER_PORT=0 PUNTOS_SERVER_ADMIN_PORT=0 PUNTOS_SERVER_DB=$work/server.db \
  PUNTOS_SERVER_SALAS=$root/usr/share/puntos-server/salas.json PUNTOS_IDENTITY_API_KEY=package-test \
  "$root/usr/bin/puntos-server" >"$work/out.log" 2>"$work/err.log" &
pid=$!
for _ in $(seq 100); do
  grep -q "listening on" "$work/out.log" 2>/dev/null && break
  sleep 0.1
done
admin=$(sed -n 's/.*admin on http:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$work/err.log")
[ -n "$admin" ] || { cat "$work/err.log" >&2; fail "the packaged server did not start its admin port"; }
head -1 "$work/err.log" | grep -q '^{"level":"info"' || fail "the settings file's JSON log format was not used"
[ "$(curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$admin/healthz")" = 200 ] || fail "/healthz"
echo "package_server: $(basename "$deb") checked"
