#!/usr/bin/env bash
# A checkout below folders named web and sdl configures with every library
# whole: the source filters that keep backend folders out must see paths from
# the source tree's root only. Configures the tree through a link at
# SCRATCH/web/sdl/p (the game only, no tests) and checks the libraries.
# Usage: checkout_path.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source="$1" scratch="$2"
rm -rf "$scratch"
mkdir -p "$scratch/web/sdl"
ln -s "$source" "$scratch/web/sdl/p"
cmake -S "$scratch/web/sdl/p" -B "$scratch/build" -G Ninja -DPUNTOS_BUILD_TESTS=OFF -DPUNTOS_BUILD_BENCH=OFF \
  >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; exit 1; }
bad=0
for lib in platform board tavix game; do
  if ! grep -q "^build [^:]*lib$lib\.a:" "$scratch/build/build.ninja"; then
    echo "configured from $scratch/web/sdl/p, library $lib has no sources"
    bad=1
  fi
done
rm -rf "$scratch"
[[ $bad -eq 0 ]] && echo "a checkout below web/ and sdl/ has every library"
exit $bad
