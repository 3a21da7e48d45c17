#!/usr/bin/env bash
# Failover of puntos-server on the loopback cluster (tools/cluster/run): two server
# instances over the cluster's multi-host URI, 64 connections playing moves on 100
# boards of 40 x 40 (tools/server_load) for FAILOVER_SECONDS (75), while first the
# synchronous standby and then the primary three times are killed (SIGKILL of the
# node's Patroni and PostgreSQL; each killed node is started again and rejoins, and each
# primary is killed only once the cluster has a synchronous standby again, which takes
# 15 to 20 s a failover here: the kills fit in the first 60 s, the rest is headroom
# for a loaded machine).
# Passes only with:
#   - 0 acknowledged moves lost and 0 applied twice (server_load check);
#   - every move left without an answer, or answered 503, settled by its Idempotency-Key;
#   - no 500 answer;
#   - each failover's write outage (kill to the next acknowledged move) under
#     MAX_OUTAGE seconds (15; the goal is under 10), the standby's under 2 s.
# Prints each outage. FIGURES=1 also measures, on the same cluster: moves/s and p99
# with synchronous replication against a single node (the synchronous standby off),
# and GET /VerJuego per second with reads on 0, 1 and 2 standbys (--db-read).
# Loopback only; bounded in time. Usage: tools/cluster/failover.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/release}"
secs="${FAILOVER_SECONDS:-75}"
max_outage="${MAX_OUTAGE:-15}"
for t in puntos-server server_load; do cmake --build "$build" --target "$t" >/dev/null; done
server="$build/server/puntos-server"
driver="$build/tools/server_load/server_load"
work=$(mktemp -d -t puntos-failover.XXXXXX)
chmod 755 "$work"  # the cluster inside runs as the postgres user when this runs as root
cluster="$work/cluster"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  tools/cluster/run stop "$cluster" || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
wait_port() {
  for _ in $(seq 200); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.05
  done
  echo "failover: nothing listens on port $1" >&2
  return 1
}
now_ms() { date +%s%3N; }

tools/cluster/run start "$cluster"
# shellcheck disable=SC1091
source "$cluster/env"
stub_port=$(free_port)
python3 tools/identity_stub/identity_stub.py --port "$stub_port" --tokens 256 >"$work/stub.log" 2>&1 &
pids+=($!)
wait_port "$stub_port"
# start_server NAME [flags]: its port goes to $port
start_server() {
  local name=$1
  shift
  port=$(free_port)
  "$server" --port "$port" --db "$PUNTOS_CLUSTER_URI" --salas bench/server/salas_carga.json \
    --identity-base "http://127.0.0.1:$stub_port" --api-key failover-test \
    --max-connections-per-ip 0 --write-rate 0 --write-rate-per-ip 0 "$@" >>"$work/server-$name.log" 2>&1 &
  pids+=($!)
  last=$!
  wait_port "$port"
}
start_server a
port_a=$port
start_server b
port_b=$port
"$driver" setup --port "$port_a" --sala 3 --boards 100 --size 40 >"$work/boards.txt"

node_of() { tools/cluster/run status "$cluster" | awk -v r="$1" -F'|' '$4 ~ r { gsub(/ /, "", $2); print $2; exit }'; }

echo "failover: ${secs} s of moves over two instances; the sync standby killed once, the primary three times"
start=$(now_ms)
"$driver" moves --ports "$port_a,$port_b" --boards-file "$work/boards.txt" --connections 64 --seconds "$secs" \
  --log "$work/acked.log" --timeline "$work/timeline.txt" >"$work/moves.txt" &
dpid=$!
kills=()  # "kind at_ms node"
kill_node() {  # kind node
  local at
  echo "failover: before: $(tools/cluster/run status "$cluster" | awk -F'|' '/pg[0-9]/ { gsub(/  +/, " "); printf "%s%s/%s/TL%s;", "", $2, $4, $6 }')"
  at=$(now_ms)
  tools/cluster/run kill "$cluster" "$2"
  kills+=("$1 $at $2")
  echo "failover: $1 $2 killed at +$(((at - start) / 1000)) s"
}
# Healthy: a primary and a synchronous standby on its timeline. Only a synchronous
# standby may be promoted, so a primary killed before its new standby caught up would
# leave the cluster without one until it came back (by design: nothing acknowledged
# is given up).
healthy() {
  patronictl -c "$cluster/pg0.yml" list -f json 2>/dev/null | python3 -c '
import json, sys
m = json.load(sys.stdin)
lead = [x for x in m if x["Role"] == "Leader" and x["State"] == "running"]
sync = [x for x in m if x["Role"] == "Sync Standby" and x["State"] in ("running", "streaming")]
sys.exit(0 if lead and sync and sync[0].get("TL") == lead[0].get("TL") else 1)'
}
wait_healthy() {
  for _ in $(seq 300); do
    healthy && return 0
    sleep 0.1
  done
  echo "failover: the cluster did not get a synchronous standby back within 30 s" >&2
  return 1
}
sleep 5
wait_healthy
standby=$(node_of "Sync Standby")
kill_node standby "$standby"
sleep 4
tools/cluster/run restart "$cluster" "$standby"
primaries=0
for k in 1 2 3; do
  sleep 2
  wait_healthy
  [[ $(($(now_ms) - start)) -lt $(((secs - 10) * 1000)) ]] || break
  victim=$(tools/cluster/run primary "$cluster")
  kill_node primary "$victim"
  primaries=$((primaries + 1))
  # The killed node comes back only once another one is the primary: back sooner, its
  # Patroni would find its own leader key still alive and simply take over again.
  for _ in $(seq 300); do
    p=$(tools/cluster/run primary "$cluster" || true)
    [[ -n "$p" && "$p" != "$victim" ]] && break
    sleep 0.1
  done
  echo "failover: $p is the primary"
  tools/cluster/run restart "$cluster" "$victim"
done
set +e
wait "$dpid"
moves_rc=$?
set -e
cat "$work/moves.txt"
tools/cluster/run status "$cluster"
set +e
"$driver" check --port "$port_a" --boards-file "$work/boards.txt" --log "$work/acked.log"
check_rc=$?
set -e
# The write outage of each kill: from the kill to the first acknowledged move after the
# writes stopped (none if they never stopped for a whole 100 ms step within 1 s).
printf '%s\n' "${kills[@]}" >"$work/kills.txt"
python3 - "$work/timeline.txt" "$work/kills.txt" "$max_outage" <<'PY' || outage_rc=$?
import sys
lines = open(sys.argv[1]).read().split("\n")
t0 = int(lines[0])
steps = [(float(a), int(b)) for a, b in (l.split() for l in lines[1:] if l)]
worst = {"primary": 0.0, "standby": 0.0}
for line in open(sys.argv[2]):
    kind, at, node = line.split()
    rel = (int(at) - t0) / 1000
    after = [(t, n) for t, n in steps if t + 0.1 > rel]
    stopped = next((t for t, n in after if n == 0 and t < rel + 1.0), None)
    if stopped is None:
        out = 0.0
    else:
        back = next((t for t, n in after if t > stopped and n > 0), None)
        out = (back - rel) if back is not None else float("inf")
    worst[kind] = max(worst[kind], out)
    print(f"failover: {kind} {node} killed: write outage {out:.1f} s")
limit = float(sys.argv[3])
ok = worst["primary"] < limit and worst["standby"] < 2.0
print(f"failover: worst outage {worst['primary']:.1f} s after a primary, {worst['standby']:.1f} s after a standby"
      + ("" if ok else " (over the limit)"))
sys.exit(0 if ok else 1)
PY
outage_rc=${outage_rc:-0}
grep -h "store unavailable\|request failed" "$work"/server-*.log | sort | uniq -c | sort -rn | head -5 || true
if [[ "${FIGURES:-0}" == 1 ]]; then
  tools/cluster/figures.sh "$build" "$cluster" "$stub_port" "$work"
fi
if [[ $moves_rc -ne 0 || $check_rc -ne 0 || $outage_rc -ne 0 || $primaries -ne 3 ]]; then
  echo "failover: FAILED (moves $moves_rc, check $check_rc, outage $outage_rc, $primaries primaries killed of 3)" >&2
  exit 1
fi
echo "failover: passed"
