#!/usr/bin/env bash
# A whole 5 x 5 online match from the page against the desktop build's player
# (tools/web-test/partida-online.mjs) through two puntos-server instances on one
# PostgreSQL: the page on the first, the desktop player on the second, each
# client holding both addresses. The rival's moves cross instances by LISTEN/NOTIFY.
# With "caida", the desktop player's instance gets SIGKILL halfway through the
# match: that client must reconnect to the first and the game must finish.
# With "rapida" or "invitar" the two find each other through the rival search
# (the quick-match queue, or an invite code the desktop player types) instead
# of the shared board, and play the board the server pairs them on.
#   tests/web/run-online-dos-instancias.sh SOURCE_DIR OUT_DIR puntos-server rival_online [caida|rapida|invitar]
# Runs itself under tests/server/run-with-postgres and tools/identity-emulator/run.
set -euo pipefail
src="$1"
out="$2"
server="$3"
rival="$4"
modo="${5:-vivo}"
if [[ -z "${PUNTOS_TEST_POSTGRES:-}" ]]; then
  exec "$src/tests/server/run-with-postgres" "$src/tools/identity-emulator/run" "$0" "$@"
fi
page="$src/build/web/app/web/page"
if [[ ! -f "$page/sw.js" ]]; then
  echo "no page at $page: build it first with scripts/web --build (scripts/test does)" >&2
  exit 1
fi
if [[ ! -d "$src/tools/web-test/node_modules/puppeteer-core" ]]; then
  echo "the browser tests' driver is not installed: scripts/setup test" >&2
  exit 1
fi

dir="$(mktemp -d -t puntos-dos.XXXXXX)"
pids=()
stop() {
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap stop EXIT

port="$(node -e "const s=require('net').createServer().listen(0,'127.0.0.1',()=>{console.log(s.address().port);s.close()})")"
identity="http://127.0.0.1:9099"
urls=()
# One after the other: the first creates the schema, the second finds it.
for n in 1 2; do
  PUNTOS_SERVER_CORS_ORIGINS="http://127.0.0.1:$port" \
    "$server" --address 127.0.0.1 --port 0 --db "$PUNTOS_TEST_POSTGRES" --salas "$src/tests/web/salas-dos-instancias.json" \
    --identity-base "$identity" --api-key demo-puntos-key >"$dir/out$n.log" 2>"$dir/err$n.log" &
  pids+=($!)
  url=""
  for _ in $(seq 1 150); do
    url="$(sed -n 's/^puntos-server: listening on \(http:[^ ]*\)$/\1/p' "$dir/out$n.log")"
    [[ -n "$url" ]] && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z "$url" ]]; then
    echo "run-online-dos-instancias: puntos-server $n did not start" >&2
    cat "$dir/err$n.log" >&2
    exit 1
  fi
  urls+=("$url")
done

export PUNTOS_WEB_PORT="$port" PUNTOS_IDENTITY_BASE="$identity" PUNTOS_PARTIDA_LADO=5
export PUNTOS_ONLINE_SERVER="${urls[0]}" PUNTOS_PAGE_SERVERS="${urls[0]},${urls[1]}"
if [[ "$modo" == caida ]]; then export PUNTOS_KILL_PID="${pids[1]}"; fi
if [[ "$modo" == rapida || "$modo" == invitar ]]; then export PUNTOS_BUSQUEDA="$modo"; fi
# The desktop player starts on the second instance, the first next in its list.
export PUNTOS_RIVAL="$dir/rival"
printf '#!/bin/sh\nPUNTOS_ONLINE_SERVER=%q exec %q "$@"\n' "${urls[1]},${urls[0]}" "$rival" >"$PUNTOS_RIVAL"
chmod +x "$PUNTOS_RIVAL"
set +e
node "$src/tools/web-test/partida-online.mjs" "$page" "$out/dos-instancias-$modo"
rc=$?
set -e
if [[ $rc -ne 0 ]]; then
  for n in 1 2; do echo "--- server $n"; tail -20 "$dir/err$n.log"; done >&2
fi
exit $rc
