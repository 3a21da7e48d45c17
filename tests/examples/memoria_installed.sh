#!/usr/bin/env bash
# The example game built from the installed engine and kit alone: installs the
# `development` component of BUILD_DIR into a scratch prefix, copies
# examples/memoria out of the tree, configures it against the prefix only,
# builds it, and takes a screenshot with it (three pairs found, two cards up).
# Usage: memoria_installed.sh BUILD_DIR SOURCE_DIR SCRATCH_DIR
set -euo pipefail
build="$1" source="$2" scratch="$3"
rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --component development --prefix "$scratch/sdk" >"$scratch/install.log"
cp -r "$source/examples/memoria" "$scratch/memoria"
cmake -S "$scratch/memoria" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$scratch/sdk" >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; exit 1; }
cmake --build "$scratch/build" >"$scratch/build.log" 2>&1 || { tail -40 "$scratch/build.log"; exit 1; }
# Nothing of the source tree's code may reach the example's build.
for folder in platform Tavix board game app examples; do
  if grep -q -F "$source/$folder/" "$scratch/build/build.ninja"; then
    echo "the example's build names $source/$folder/ of the source tree"
    exit 1
  fi
done
SDL_VIDEODRIVER=offscreen "$scratch/build/memoria" --screenshot "$scratch/memoria.png" --after 3 --lang EN
size=$(identify -format '%wx%h' "$scratch/memoria.png")
[[ "$size" == 540x960 ]] || { echo "the screenshot is $size, not 540x960"; exit 1; }
# The felt, the cards face down and face up: a picture, not an empty window.
colours=$(convert "$scratch/memoria.png" -format '%k' info:)
((colours > 50)) || { echo "the screenshot has only $colours colours"; exit 1; }
echo "memoria: built from the installed package, screenshot $scratch/memoria.png ($size, $colours colours)"
