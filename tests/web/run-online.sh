#!/usr/bin/env bash
# The page signed in on the identity emulator and playing through puntos-server:
# the online case of tools/web-test/web-test.mjs under tests/online/run-with-services,
# with the server allowing the page's origin (a free loopback port chosen here).
#   tests/web/run-online.sh SOURCE_DIR OUT_DIR path/to/puntos-server
set -euo pipefail
src="$1"
out="$2"
server="$3"
port="$(node -e "const s=require('net').createServer().listen(0,'127.0.0.1',()=>{console.log(s.address().port);s.close()})")"
export PUNTOS_WEB_PORT="$port"
export PUNTOS_SERVER_CORS_ORIGINS="http://127.0.0.1:$port"
exec "$src/tests/online/run-with-services" "$server" "$src/tests/web/run.sh" "$src" "$out" online
