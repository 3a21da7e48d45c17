#!/usr/bin/env bash
# Durability of puntos-server under load: 64 connections play moves on 100 boards of
# 40 x 40 dots (tools/server_load) while the server is killed with SIGKILL 10 times at
# random moments and restarted on the same database. Afterwards every move that was
# answered 200 must be in its game, no move may be applied or answered twice (drawn
# lines == totalJugadas, scores == owned boxes) and every board string must be well
# formed. Tokens are checked by tools/identity_stub. Loopback only; bounded in time.
#
#   STORE=sqlite (default)   the server's SQLite file
#   STORE=postgres           a private PostgreSQL cluster (tests/server/run-with-postgres);
#                            every other interruption is then an immediate shutdown of
#                            PostgreSQL itself (pg_ctl stop -m immediate, then start)
#                            instead of a SIGKILL of the server
#   LOSE=1                   the self-test of the check: at the third kill the SQLite file
#                            is put back to a copy taken a moment before, as a store that
#                            lost its last commits would; the run must then FAIL
#   KILLS=N                  interruptions (10)
# Usage: tools/server_load/durability.sh [build-dir]   (needs python3; sqlite3 for LOSE)
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/release}"
store="${STORE:-sqlite}"
if [[ "$store" == postgres && -z "${PUNTOS_TEST_POSTGRES:-}" ]]; then
  exec tests/server/run-with-postgres "$0" "$@"
fi
kills="${KILLS:-10}"
lose="${LOSE:-0}"
for t in puntos-server server_load; do cmake --build "$build" --target "$t" >/dev/null; done
server="$build/server/puntos-server"
driver="$build/tools/server_load/server_load"
work=$(mktemp -d)
stub_port=19299 port=18095
db="$work/durability.db"
if [[ "$store" == postgres ]]; then db="$PUNTOS_TEST_POSTGRES"; fi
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
  "$server" --port $port --db "$db" --salas bench/server/salas_carga.json \
    --identity-base "http://127.0.0.1:$stub_port" --api-key durability-test \
    --max-connections-per-ip 0 --write-rate 0 --write-rate-per-ip 0 >>"$work/server.log" 2>&1 &
  spid=$!
  wait_port $port
}

python3 tools/identity_stub/identity_stub.py --port $stub_port --tokens 256 >"$work/stub.log" 2>&1 &
pids+=($!)
wait_port $stub_port
start_server
"$driver" setup --port $port --sala 3 --boards 100 --size 40 >"$work/boards.txt"
echo "durability: store $store, $kills interruptions"

"$driver" moves --port $port --boards-file "$work/boards.txt" --connections 64 --seconds $((kills * 2 + 6)) \
  --log "$work/acked.log" >"$work/moves.txt" &
dpid=$!
for k in $(seq "$kills"); do
  sleep "$(awk -v s="$RANDOM" 'BEGIN { srand(s); printf "%.2f", 0.5 + rand() * 1.5 }')"
  before=$(wc -l <"$work/acked.log")
  if [[ "$store" == postgres && $((k % 2)) -eq 0 ]]; then
    eval "$PUNTOS_TEST_PG_CTL stop -m immediate" >/dev/null
    echo "durability: PostgreSQL stopped immediately ($k) with $before moves answered so far"
    sleep 0.3
    eval "$PUNTOS_TEST_PG_CTL start" >/dev/null
    continue
  fi
  if [[ "$lose" == 1 && $k -eq 3 ]]; then
    # A snapshot in one read transaction: .backup would start over at every write and
    # finish only once the moves stopped, so nothing would be lost after it.
    sqlite3 "$db" "VACUUM INTO '$work/older.db'"
    sleep 0.5
  fi
  kill -KILL "$spid"
  wait "$spid" 2>/dev/null || true
  echo "durability: server killed ($k) with $before moves answered so far"
  if [[ "$lose" == 1 && $k -eq 3 ]]; then
    rm -f "$db-wal" "$db-shm"
    cp "$work/older.db" "$db"
    echo "durability: the database was put back to a copy half a second old"
  fi
  start_server
done
wait "$dpid"
cat "$work/moves.txt"
set +e
"$driver" check --port $port --boards-file "$work/boards.txt" --log "$work/acked.log"
result=$?
set -e
if [[ "$lose" == 1 ]]; then
  if [[ $result -ne 0 ]]; then
    echo "durability: the lost moves were caught"
    exit 0
  fi
  echo "durability: moves were lost and the check did not see it" >&2
  exit 1
fi
exit $result
