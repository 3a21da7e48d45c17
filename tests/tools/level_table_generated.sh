#!/usr/bin/env bash
# The checked-in level table is the level generator's output: reruns the
# generator into a scratch file and compares the two byte for byte.
# Usage: level_table_generated.sh GENERATOR SOURCE_DIR SCRATCH_DIR
set -euo pipefail
generator="$1" source="$2" scratch="$3"
mkdir -p "$scratch"
out="$scratch/TablaNivelesGenerada.inc"
"$generator" --write "$out" 2>/dev/null
if ! cmp -s "$out" "$source/game/TablaNivelesGenerada.inc"; then
  echo "game/TablaNivelesGenerada.inc is not the level generator's output; the first differences:"
  diff "$source/game/TablaNivelesGenerada.inc" "$out" | head -20 || true
  echo "regenerate it: level_generator --write game/TablaNivelesGenerada.inc"
  exit 1
fi
echo "game/TablaNivelesGenerada.inc is the level generator's output"
