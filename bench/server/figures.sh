#!/usr/bin/env bash
# The game server's figures on loopback, next to nginx on the same machine:
#   GET /VerJuego over 100 boards (wrk, 64 connections) against puntos-server, and
#   against nginx serving a static JSON file of the same size as one VerJuego answer;
#   POST /Jugada over 100 games (tools/server_load, 64 connections, 8 x 8 boards,
#   played to the end and started again).
# Tokens are checked by tools/identity_stub through the server's real identity client
# and its cache. Every run is bounded (SECONDS_PER_RUN, 10 by default).
# Usage: bench/server/figures.sh [build-dir]   (needs wrk, nginx, python3)
set -euo pipefail
cd "$(dirname "$0")/../.."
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
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.1
  done
  echo "figures: nothing listens on port $1" >&2
  return 1
}

stub_port=19199 server_port=18090 nginx_port=18091
python3 tools/identity_stub/identity_stub.py --port $stub_port --tokens 256 >"$work/stub.log" 2>&1 &
pids+=($!)
wait_port $stub_port
"$server" --port $server_port --db "$work/load.db" --salas bench/server/salas_carga.json \
  --identity-base "http://127.0.0.1:$stub_port" --api-key load-test >"$work/server.log" 2>&1 &
pids+=($!)
wait_port $server_port

"$driver" setup --port $server_port --sala 3 --boards 100 --size 8 >"$work/boards.txt"
echo "figures: $(nproc) cores; 100 boards of 8 x 8 dots; $secs s per run"

# Moves first, so the games hold lines when they are read.
"$driver" moves --port $server_port --boards-file "$work/boards.txt" --connections 64 --seconds "$secs" --finish 1

first=$(head -1 "$work/boards.txt")
curl -s -H "Authorization: test-token-0" "http://127.0.0.1:$server_port/VerJuego/$first" >"$work/verjuego.json"
size=$(stat -c %s "$work/verjuego.json")
echo "figures: one VerJuego answer body is $size bytes"
export BOARDS_FILE="$work/boards.txt"
echo -n "puntos-server GET /VerJuego: "
wrk -t 8 -c 64 -d "${secs}s" --latency -s bench/server/verjuego.lua "http://127.0.0.1:$server_port" | grep '^wrk:'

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
pids+=($!)
wait_port $nginx_port
echo -n "nginx static file of $size bytes:  "
wrk -t 8 -c 64 -d "${secs}s" --latency -s bench/server/verjuego.lua "http://127.0.0.1:$nginx_port" | grep '^wrk:'
