#!/usr/bin/env bash
# Durability of puntos-server under load: 64 connections play moves on 100 boards of
# 40 x 40 dots (tools/server_load) while the server is killed with SIGKILL 10 times at
# random moments and restarted on the same database. Afterwards every move that was
# answered 200 must be in its game, no move may be applied twice (drawn lines ==
# totalJugadas, scores == owned boxes) and every board string must be well formed.
# Tokens are checked by tools/identity_stub. Loopback only; bounded in time.
# Usage: tools/server_load/durability.sh [build-dir]   (needs python3)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/release}"
kills="${KILLS:-10}"
for t in puntos-server server_load; do cmake --build "$build" --target "$t" >/dev/null; done
server="$build/server/puntos-server"
driver="$build/tools/server_load/server_load"
work=$(mktemp -d)
stub_port=19299 port=18095
pids=()
spid=""
cleanup() {
  [[ -n "$spid" ]] && kill "$spid" 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wait_port() {
  for _ in $(seq 200); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.05
  done
  echo "durability: nothing listens on port $1" >&2
  return 1
}
start_server() {
  "$server" --port $port --db "$work/durability.db" --salas bench/server/salas_carga.json \
    --identity-base "http://127.0.0.1:$stub_port" --api-key durability-test >>"$work/server.log" 2>&1 &
  spid=$!
  wait_port $port
}

python3 tools/identity_stub/identity_stub.py --port $stub_port --tokens 256 >"$work/stub.log" 2>&1 &
pids+=($!)
wait_port $stub_port
start_server
"$driver" setup --port $port --sala 3 --boards 100 --size 40 >"$work/boards.txt"

"$driver" moves --port $port --boards-file "$work/boards.txt" --connections 64 --seconds $((kills * 2 + 6)) \
  --log "$work/acked.log" >"$work/moves.txt" &
dpid=$!
for k in $(seq "$kills"); do
  sleep "$(awk -v s="$RANDOM" 'BEGIN { srand(s); printf "%.2f", 0.5 + rand() * 1.5 }')"
  before=$(wc -l <"$work/acked.log")
  kill -KILL "$spid"
  wait "$spid" 2>/dev/null || true
  echo "durability: kill $k with $before moves answered so far"
  start_server
done
wait "$dpid"
cat "$work/moves.txt"
"$driver" check --port $port --boards-file "$work/boards.txt" --log "$work/acked.log"
