#!/usr/bin/env bash
# The push channel under load: two puntos-server instances on one PostgreSQL (a private
# cluster from tests/server/run-with-postgres), BOARDS boards (2 000) with two push
# subscribers each, the two seats of a board on different instances, while 64
# connections play moves for SECONDS (15). Prints the driver's moves/s, the latency
# from a move's answer to the rival's event (p50, p99) and each instance's memory per
# subscriber (resident memory with the subscribers open, less before, over their
# number). Tokens come from tools/identity_stub. Loopback only; bounded in time.
#   tools/server_load/push.sh [build/release]
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ -z "${PUNTOS_TEST_POSTGRES:-}" ]]; then exec tests/server/run-with-postgres "$0" "$@"; fi
build="${1:-build/release}"
boards="${BOARDS:-2000}"
seconds="${SECONDS_RUN:-15}"
for t in puntos-server server_load; do cmake --build "$build" --target "$t" >/dev/null; done
server="$build/server/puntos-server"
driver="$build/tools/server_load/server_load"
work=$(mktemp -d)
stub_port=19399 ports=(18195 18196)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
wait_port() {
  for _ in $(seq 400); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.05
  done
  echo "push: nothing listens on port $1" >&2
  return 1
}
rss() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
cat >"$work/salas.json" <<JSON
{"salas": [{"id": 3, "nombre_codigo": "carga", "regla_max_tablero": 40, "regla_max_tiempo_jugada": 600,
  "regla_min_puntos": 0, "regla_min_tiempo_activo": 0, "max_tableros": $((boards + 10)),
  "max_tableros_por_jugador": 0}], "tableros": []}
JSON
python3 tools/identity_stub/identity_stub.py --port $stub_port --tokens $((2 * boards + 2)) >"$work/stub.log" 2>&1 &
pids+=($!)
wait_port $stub_port
server_pids=()
for p in "${ports[@]}"; do
  "$server" --port "$p" --db "$PUNTOS_TEST_POSTGRES" --salas "$work/salas.json" \
    --identity-base "http://127.0.0.1:$stub_port" --api-key push-test \
    --max-connections-per-ip 0 --write-rate 0 --write-rate-per-ip 0 >>"$work/server-$p.log" 2>&1 &
  pids+=($!)
  server_pids+=($!)
  wait_port "$p"
done
"$driver" setup --port "${ports[0]}" --sala 3 --boards "$boards" --size 13 >"$work/boards.txt"
before=()
for sp in "${server_pids[@]}"; do before+=("$(rss "$sp")"); done
"$driver" moves --ports "$(IFS=,; echo "${ports[*]}")" --boards-file "$work/boards.txt" --connections 64 \
  --seconds "$seconds" --push 1 >"$work/driver.log" 2>&1 &
dpid=$!
# Memory once every subscriber is open (the driver says so before the moves start).
for _ in $(seq 1200); do grep -q "subscribers open" "$work/driver.log" && break; sleep 0.05; done
sleep 1
for k in "${!server_pids[@]}"; do
  after=$(rss "${server_pids[$k]}")
  echo "push: instance ${ports[$k]}: resident ${before[$k]} kB before the subscribers, $after kB with them:" \
    "$(( (after - before[k]) * 1024 / boards )) bytes a subscriber"
done
wait $dpid
cat "$work/driver.log"
grep -h "event channel\|notify\|listen" "$work"/server-*.log | sort | uniq -c | head -5 || true
