#!/usr/bin/env bash
# A whole online match from the page against the desktop build's player:
# tools/web-test/partida-online.mjs under tests/online/run-with-services, with
# a puntos-server that allows the page's origin (a free loopback port chosen
# here) and whose rooms file seeds the game's board "10" as 4 x 4 dots, as an
# operator would for small matches (a long move time-out, so a loaded machine
# does not end the game for a slow seat).
#   tests/web/run-online-partida.sh SOURCE_DIR OUT_DIR path/to/puntos-server path/to/rival_online
set -euo pipefail
src="$1"
out="$2"
server="$3"
export PUNTOS_RIVAL="$4"
page="$src/build/web/app/web/page"
if [[ ! -f "$page/sw.js" ]]; then
  echo "no page at $page: build it first with scripts/web --build (scripts/test does)" >&2
  exit 1
fi
if [[ ! -d "$src/tools/web-test/node_modules/puppeteer-core" ]]; then
  echo "the browser tests' driver is not installed: scripts/setup test" >&2
  exit 1
fi
port="$(node -e "const s=require('net').createServer().listen(0,'127.0.0.1',()=>{console.log(s.address().port);s.close()})")"
export PUNTOS_WEB_PORT="$port"
export PUNTOS_SERVER_CORS_ORIGINS="http://127.0.0.1:$port"
export PUNTOS_SERVER_SALAS="$src/tests/web/salas-partida.json"
exec "$src/tests/online/run-with-services" "$server" node "$src/tools/web-test/partida-online.mjs" "$page" "$out"
