#!/usr/bin/env bash
# The cluster's figures, on a running loopback cluster (called by failover.sh with
# FIGURES=1, after its failovers):
#   moves   POST /Jugada, 64 connections over two instances on 100 boards of 8 x 8 played
#           to the end and again, SECONDS_PER_RUN (10) each: with synchronous replication
#           and with it switched off (synchronous_mode false: the primary commits alone,
#           as a single node does), taking turns twice; the ratio of the means
#   get     GET /VerJuego, 64 connections over two instances, with the reads on the
#           primary (no --db-read), on one standby, and on both standbys (each instance
#           its own)
# Usage: tools/cluster/figures.sh BUILD CLUSTER-DIR STUB-PORT WORK-DIR
set -euo pipefail
build="$1" cluster="$2" stub_port="$3" work="$4"
secs="${SECONDS_PER_RUN:-10}"
server="$build/server/puntos-server"
driver="$build/tools/server_load/server_load"
# shellcheck disable=SC1091
source "$cluster/env"
fpids=()
stop_all() {
  for p in "${fpids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${fpids[@]}"; do wait "$p" 2>/dev/null || true; done
  fpids=()
}
trap stop_all EXIT
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
wait_port() {
  for _ in $(seq 200); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}
start() {  # flags...; port to $port
  port=$(free_port)
  "$server" --port "$port" --db "$PUNTOS_CLUSTER_URI" --salas bench/server/salas_carga.json \
    --identity-base "http://127.0.0.1:$stub_port" --api-key figures \
    --max-connections-per-ip 0 --write-rate 0 --write-rate-per-ip 0 "$@" >>"$work/figures-server.log" 2>&1 &
  fpids+=($!)
  wait_port "$port"
}
uri_of() {  # node name -> single-host URI
  for n in $PUNTOS_CLUSTER_NODES; do
    IFS=: read -r name pgport _ <<<"$n"
    if [[ "$name" == "$1" ]]; then echo "postgresql://postgres@127.0.0.1:$pgport/postgres?connect_timeout=2"; fi
  done
}
role_nodes() { tools/cluster/run status "$cluster" | awk -F'|' -v r="$1" '$4 ~ r { gsub(/ /, "", $2); print $2 }'; }
sync_names() { psql "$PUNTOS_CLUSTER_URI" -qAtc "SHOW synchronous_standby_names"; }
set_sync() {  # true|false; waits until the primary follows
  patronictl -c "$cluster/pg0.yml" edit-config --force -s "synchronous_mode=$1" >/dev/null
  for _ in $(seq 100); do
    names=$(sync_names)
    if [[ "$1" == false && -z "$names" ]] || [[ "$1" == true && -n "$names" ]]; then return 0; fi
    sleep 0.2
  done
  echo "figures: synchronous_mode=$1 not taken" >&2
  return 1
}
moves() {  # label
  "$driver" moves --ports "$pa,$pb" --boards-file "$work/fig-boards.txt" --connections 64 --seconds "$secs" \
    --finish 1 | tee "$work/fig-$1.txt" | sed "s/^/figures: $1: /"
}
start
pa=$port
start
pb=$port
"$driver" setup --port "$pa" --sala 1 --boards 100 --size 8 >"$work/fig-boards.txt"
# Synchronous and single-node runs take turns, twice, so the machine's load falls on both.
echo "figures: synchronous_standby_names: $(sync_names)"
for round in 1 2; do
  moves "sync$round"
  set_sync false
  echo "figures: synchronous_standby_names now '$(sync_names)' (the primary commits alone)"
  moves "single$round"
  set_sync true
done
python3 - "$work" <<'PY'
import re, sys
def read(p):
    t = open(p).read()
    return float(re.search(r"\(([\d.]+)/s\)", t).group(1)), float(re.search(r"p99 ([\d.]+) ms", t).group(1))
w = sys.argv[1]
sync = [read(f"{w}/fig-sync{k}.txt") for k in (1, 2)]
single = [read(f"{w}/fig-single{k}.txt") for k in (1, 2)]
s = sum(x for x, _ in sync) / 2
n = sum(x for x, _ in single) / 2
s99 = sum(p for _, p in sync) / 2
n99 = sum(p for _, p in single) / 2
print(f"figures: moves/s synchronous {s:.0f}, single node {n:.0f} (means of 2 turns each): ratio {s / n:.2f}; "
      f"p99 {s99:.1f} ms against {n99:.1f} ms: ratio {s99 / n99:.2f}")
PY
stop_all
mapfile -t standbys < <(role_nodes "Standby|Replica")
gets() {  # label, then the flags of instance a and b separated by --
  local label=$1
  shift
  local a=() b=()
  while [[ $# -gt 0 && "$1" != -- ]]; do a+=("$1"); shift; done
  shift || true
  b=("$@")
  start "${a[@]}"
  pa=$port
  start "${b[@]}"
  pb=$port
  "$driver" get --ports "$pa,$pb" --boards-file "$work/fig-boards.txt" --connections 64 --seconds "$secs" |
    sed "s/^/figures: get, $label: /"
  stop_all
}
gets "reads on the primary" --
one=$(uri_of "${standbys[0]}")
gets "reads on 1 standby (${standbys[0]})" --db-read "$one" -- --db-read "$one"
gets "reads on 2 standbys (${standbys[*]})" --db-read "$one" -- --db-read "$(uri_of "${standbys[1]}")"
