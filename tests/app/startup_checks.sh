#!/bin/bash
# The desktop game's start-up checks, run as a player would meet them.
# usage: startup_checks.sh CASE PUNTOS WORK_DIR
# Cases: no-display, second-copy, no-lock, fifo-store, locked-store,
# assets-folder, outside-tree, no-fonts, read-only, full-disk. The last three need a private mount namespace
# (unshare -m); without one they are skipped (exit 77).
set -u
case_=$1
puntos=$2
work=$3/$case_
rm -rf "$work"
mkdir -p "$work/data"
export XDG_DATA_HOME="$work/data"
export SDL_RENDER_DRIVER=software SDL_VIDEO_EGL_DRIVER=/nonexistent

fail() { echo "FAIL: $*"; exit 1; }
# Runs the game; its exit code in $rc, what it printed in $out.
run() { out=$("$@" 2>&1); rc=$?; }
expect_refused() {
  [ "$rc" -ne 0 ] || fail "exit code 0; output: $out"
  grep -q -- "$1" <<<"$out" || fail "no '$1' in: $out"
  echo "refused as expected: $(grep -- "$1" <<<"$out" | head -1)"
}
coins() { sqlite3 "$XDG_DATA_HOME/puntos/preferences.sqlite3" \
  "SELECT value FROM preferences WHERE key = 'inventarioOfflineV5PuntosV1'" 2>/dev/null; }
shot() { SDL_VIDEODRIVER=offscreen "$puntos" --screenshot "$work/shot.png" --after 0.3 "$@"; }
private_mount() {
  unshare -m true 2>/dev/null || { echo "no private mount namespace here: skipped"; exit 77; }
}

case "$case_" in
  no-display)
    run env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$puntos" --screenshot "$work/shot.png" --after 0.3
    expect_refused "DISPLAY and WAYLAND_DISPLAY are not set"
    [ -z "$(coins)" ] || fail "the start paid its coins without a display: $(coins)"
    # A display that is named but cannot be opened is named back.
    run env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999 "$puntos" --screenshot "$work/shot.png" --after 0.3
    expect_refused "could not open the display DISPLAY=:9999"
    # Asked for on purpose, the offscreen driver still works.
    run shot
    [ "$rc" -eq 0 ] || fail "offscreen on purpose failed: $out"
    ;;
  second-copy)
    SDL_VIDEODRIVER=offscreen "$puntos" >"$work/first.log" 2>&1 &
    first=$!
    for _ in $(seq 100); do
      [ -s "$XDG_DATA_HOME/puntos/puntos.lock" ] && break
      sleep 0.1
    done
    run shot
    kill "$first"; wait "$first" 2>/dev/null
    expect_refused "already running (process $first)"
    run shot
    [ "$rc" -eq 0 ] || fail "a start after the first copy ended failed: $out"
    ;;
  no-lock)
    # A folder where the lock file goes: without the lock another copy may be
    # running, so the progress is only read.
    run shot
    [ "$rc" -eq 0 ] || fail "first start failed: $out"
    before=$(coins)
    rm -f "$XDG_DATA_HOME/puntos/puntos.lock"
    mkdir "$XDG_DATA_HOME/puntos/puntos.lock"
    run shot
    [ "$rc" -eq 0 ] || fail "exit code $rc: $out"
    grep -q "progress is opened read-only" <<<"$out" || fail "not opened read-only: $out"
    grep -q "progress is not being saved" <<<"$out" || fail "the player is not told: $out"
    [ "$(coins)" = "$before" ] || fail "the start changed the stored coins: $before -> $(coins)"
    echo "no-lock: read-only, stored coins $before kept"
    ;;
  fifo-store)
    # Reading a FIFO waits for a writer for ever; the start must not.
    mkdir -p "$XDG_DATA_HOME/puntos"
    mkfifo "$XDG_DATA_HOME/puntos/preferences.sqlite3"
    run timeout 60 env SDL_VIDEODRIVER=offscreen "$puntos" --screenshot "$work/shot.png" --after 0.3
    [ "$rc" -eq 0 ] || fail "exit code $rc (124: it hung): $out"
    grep -q "not a regular file" <<<"$out" || fail "the FIFO is not named: $out"
    grep -q "progress is not being saved" <<<"$out" || fail "the player is not told: $out"
    [ -p "$XDG_DATA_HOME/puntos/preferences.sqlite3" ] || fail "the FIFO was moved or replaced"
    echo "fifo-store: refused, the player is told"
    ;;
  locked-store)
    # Another process holds the store's file locked (not our own lock file):
    # the start opens it read-only at once instead of waiting for it.
    run shot
    [ "$rc" -eq 0 ] || fail "first start failed: $out"
    before=$(coins)
    db="$XDG_DATA_HOME/puntos/preferences.sqlite3"
    mkfifo "$work/holder"
    sqlite3 "$db" <"$work/holder" >/dev/null 2>&1 &
    holder=$!
    exec 3>"$work/holder"
    echo "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO preferences VALUES ('held', 0, 1);" >&3
    for _ in $(seq 100); do
      sqlite3 "$db" "SELECT 1 FROM preferences LIMIT 1" >/dev/null 2>&1 || break
      sleep 0.05
    done
    run shot
    exec 3>&-
    wait "$holder"
    [ "$rc" -eq 0 ] || fail "exit code $rc: $out"
    grep -q "opened it read-only" <<<"$out" || fail "not opened read-only: $out"
    grep -q "progress is not being saved" <<<"$out" || fail "the player is not told: $out"
    [ "$(coins)" = "$before" ] || fail "the stored coins changed: $before -> $(coins)"
    echo "locked-store: read-only at once, stored coins $before kept"
    ;;
  assets-folder)
    mkdir -p "$work/assets/idiomas.xml"
    run env PUNTOS_ASSETS_DIR="$work/assets" SDL_VIDEODRIVER=offscreen "$puntos" --screenshot "$work/shot.png" --after 0.3
    expect_refused "idiomas.xml"
    ;;
  outside-tree)
    # Away from the source tree, whose assets a binary below it would find.
    bin=$(mktemp -d /tmp/puntos-outside-XXXXXX)
    cp "$puntos" "$bin/puntos"
    run env -u PUNTOS_ASSETS_DIR SDL_VIDEODRIVER=offscreen "$bin/puntos" --screenshot "$work/shot.png" --after 0.3
    rm -rf "$bin"
    expect_refused "PUNTOS_ASSETS_DIR"
    ;;
  no-fonts)
    private_mount
    run unshare -m sh -c 'for d in /usr/share/fonts /usr/local/share/fonts; do [ -d $d ] && mount -t tmpfs tmpfs $d; done
      SDL_VIDEODRIVER=offscreen "$0" --screenshot "$1/shot.png" --after 0.3' "$puntos" "$work"
    expect_refused "fonts-dejavu-core"
    ;;
  read-only|full-disk)
    private_mount
    run unshare -m bash -c '
      mount -t tmpfs -o size=256k tmpfs "$XDG_DATA_HOME" || exit 77
      shot() { SDL_VIDEODRIVER=offscreen "$0" --screenshot "$1/shot.png" --after 0.3; }
      shot "$1" && shot "$1" || exit 3
      if [ "$2" = read-only ]; then
        mount -o remount,ro "$XDG_DATA_HOME"
      else
        dd if=/dev/zero of="$XDG_DATA_HOME/filler" bs=4k 2>/dev/null
      fi
      sqlite3 "file:$XDG_DATA_HOME/puntos/preferences.sqlite3?immutable=1" \
        "SELECT value FROM preferences WHERE key = '\''inventarioOfflineV5PuntosV1'\''"
      shot "$1"' "$puntos" "$work" "$case_"
    [ "$rc" -ne 77 ] || { echo "tmpfs not allowed here: skipped"; exit 77; }
    [ "$rc" -eq 0 ] || fail "exit code $rc: $out"
    grep -q "^300;" <<<"$out" || fail "the two starts did not store 300 coins: $out"
    grep -q "progress is not being saved" <<<"$out" || fail "the player is not told: $out"
    if [ "$case_" = read-only ]; then
      # The lock file cannot be made there either, so the store opens read-only.
      grep -q "opened it read-only\|progress is opened read-only" <<<"$out" || fail "not opened read-only: $out"
    else
      grep -q "could not save" <<<"$out" || fail "the refused write is not logged: $out"
    fi
    echo "$case_: stored progress kept, the player is told"
    ;;
  *) fail "unknown case $case_" ;;
esac
echo "ok"
