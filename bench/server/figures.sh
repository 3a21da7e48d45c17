#!/usr/bin/env bash
# The game server's figures on loopback, in one run:
#   moves   POST /Jugada over 100 games of 8 x 8 (tools/server_load, 64 connections,
#           played to the end and started again), durable on each store: SQLite,
#           PostgreSQL with one instance, PostgreSQL with two instances (the driver
#           spreads its connections over both); PostgreSQL runs with fsync and
#           synchronous_commit on, in a private cluster (tests/server/run-with-postgres)
#   sizes   the same on SQLite with boards of 13 x 13 and 40 x 40
#   get     GET /VerJuego over 100 boards (wrk, 64 and 256 connections) against
#           puntos-server and against nginx serving a static file of the same size as one
#           answer
#   flood   real players' GET /VerJuego (server_load get) alone, then with 64 more
#           connections sending made-up tokens, with a token ttl of 5 s so the run
#           crosses several cache expiries
#   idle    new clients while 19 000 keep-alive connections sit idle (the machine's hard
#           descriptor limit is 20 000 per process)
#   slow    19 800 slow clients from 310 addresses (64 each), each a header begun and never
#           finished, beside 20 keep-alive players, while new clients come every 20 ms
#           (server_load slow): the share served 200 within 2 s, players closed
# The driver's connections all come from 127.0.0.1 (the slow ones from 127.1.x.y), so
# the servers run without the per-address cap and the write rates, but for the slow run.
# Tokens are checked by tools/identity_stub through the server's real identity client.
# Every run is bounded (SECONDS_PER_RUN, 10 by default); all traffic stays on 127.0.0.1.
# Usage: bench/server/figures.sh [build-dir]   (needs wrk, nginx, python3, PostgreSQL)
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ -z "${PUNTOS_TEST_POSTGRES:-}" ]]; then
  exec tests/server/run-with-postgres "$0" "$@"
fi
build="${1:-build/release}"
secs="${SECONDS_PER_RUN:-10}"
for t in puntos-server server_load; do cmake --build "$build" --target "$t" >/dev/null; done
server="$build/server/puntos-server"
driver="$build/tools/server_load/server_load"
work=$(mktemp -d)
chmod 755 "$work"  # nginx workers run as another user
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

wait_port() {
  for _ in $(seq 200); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.1
  done
  echo "figures: nothing listens on port $1" >&2
  return 1
}
# start_server PORT DB [flags...]: the pid goes to $last
start_server() {
  local port="$1" db="$2"
  shift 2
  "$server" --port "$port" --db "$db" --salas bench/server/salas_carga.json \
    --identity-base "http://127.0.0.1:$stub_port" --api-key load-test --max-connections-per-ip 0 --write-rate 0 --write-rate-per-ip 0 "$@" \
    >>"$work/server-$port.log" 2>&1 &
  last=$!
  pids+=("$last")
  wait_port "$port"
}
stop_server() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

stub_port=19199 sqlite_port=18090 nginx_port=18091 pg_a=18092 pg_b=18093
python3 tools/identity_stub/identity_stub.py --port $stub_port --tokens 256 >"$work/stub.log" 2>&1 &
pids+=($!)
wait_port $stub_port
echo "figures: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg); $secs s per run"

echo "== moves, 8 x 8, 64 connections"
start_server $sqlite_port "$work/load.db"
sqlite_pid=$last
"$driver" setup --port $sqlite_port --sala 3 --boards 100 --size 8 >"$work/boards.txt"
echo -n "SQLite:                   "
"$driver" moves --port $sqlite_port --boards-file "$work/boards.txt" --connections 64 --seconds "$secs" --finish 1

start_server $pg_a "$PUNTOS_TEST_POSTGRES" --db-pool 32
pg_a_pid=$last
start_server $pg_b "$PUNTOS_TEST_POSTGRES" --db-pool 32
"$driver" setup --port $pg_a --sala 3 --boards 100 --size 8 >"$work/pg1.txt"
"$driver" setup --port $pg_a --sala 3 --boards 100 --size 8 >"$work/pg2.txt"
echo -n "PostgreSQL, one instance:  "
"$driver" moves --port $pg_a --boards-file "$work/pg1.txt" --connections 64 --seconds "$secs" --finish 1
echo -n "PostgreSQL, two instances: "
"$driver" moves --ports "$pg_a,$pg_b" --boards-file "$work/pg2.txt" --connections 64 --seconds "$secs" --finish 1
echo -n "PostgreSQL, one instance, GET /VerJuego: "
"$driver" get --port $pg_a --boards-file "$work/pg1.txt" --connections 64 --seconds "$secs"

echo "== the cost of a move by board size (SQLite, 64 connections)"
for size in 13 40; do
  "$driver" setup --port $sqlite_port --sala 3 --boards 100 --size $size >"$work/boards-$size.txt"
  echo -n "$size x $size: "
  "$driver" moves --port $sqlite_port --boards-file "$work/boards-$size.txt" --connections 64 --seconds "$secs" --finish 1
done

echo "== GET /VerJuego against nginx"
first=$(head -1 "$work/boards.txt")
curl -s -H "Authorization: test-token-0" "http://127.0.0.1:$sqlite_port/VerJuego/$first" >"$work/verjuego.json"
size=$(stat -c %s "$work/verjuego.json")
echo "figures: one VerJuego answer body is $size bytes"
export BOARDS_FILE="$work/boards.txt"
for c in 64 256; do
  echo -n "puntos-server GET /VerJuego, $c connections: "
  wrk -t 8 -c $c -d "${secs}s" --latency -s bench/server/verjuego.lua "http://127.0.0.1:$sqlite_port" | grep '^wrk:'
done

mkdir -p "$work/nginx/html" "$work/nginx/tmp"
cp "$work/verjuego.json" "$work/nginx/html/verjuego.json"
cat >"$work/nginx/nginx.conf" <<CONF
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx/tmp; proxy_temp_path $work/nginx/tmp; fastcgi_temp_path $work/nginx/tmp;
  uwsgi_temp_path $work/nginx/tmp; scgi_temp_path $work/nginx/tmp;
  keepalive_requests 1000000;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/nginx/html;
    location / { default_type application/json; try_files /verjuego.json =404; }
  }
}
CONF
nginx -c "$work/nginx/nginx.conf" -g 'daemon off;' &
nginx_pid=$!
pids+=($nginx_pid)
wait_port $nginx_port
for c in 64 256; do
  echo -n "nginx static file of $size bytes, $c connections:  "
  wrk -t 8 -c $c -d "${secs}s" --latency -s bench/server/verjuego.lua "http://127.0.0.1:$nginx_port" | grep '^wrk:'
done
stop_server $nginx_pid

echo "== made-up tokens against real players (token ttl 5 s)"
stop_server $sqlite_pid
start_server $sqlite_port "$work/load.db" --token-ttl 5
sqlite_pid=$last
echo -n "without the flood: "
"$driver" get --port $sqlite_port --boards-file "$work/boards.txt" --connections 64 --seconds "$secs"
"$driver" flood --port $sqlite_port --boards-file "$work/boards.txt" --connections 64 --seconds $((secs + 3)) \
  >"$work/flood.txt" &
flood_pid=$!
sleep 1
echo -n "with the flood:    "
"$driver" get --port $sqlite_port --boards-file "$work/boards.txt" --connections 64 --seconds "$secs"
wait $flood_pid
cat "$work/flood.txt"

echo "== new clients beside 19 000 idle connections"
"$driver" idle --port $sqlite_port --connections 19000 --seconds 3
grep -h "at most" "$work/server-$sqlite_port.log" | tail -1

echo "== new clients and players beside 19 800 slow clients"
stop_server $sqlite_pid
start_server $sqlite_port "$work/load.db" --max-connections-per-ip 64
"$driver" slow --port $sqlite_port --connections 19800 --addresses 310 --players 20 --seconds $((secs * 2))
