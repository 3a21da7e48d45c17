#!/bin/sh
# Runs the game's screenshot mode on SDL's offscreen driver and checks that the
# PNG has the asked size and more than one colour.
# usage: screenshot_smoke.sh PUNTOS OUTPUT_DIR
set -eu
puntos=$1
out=$2/screenshot-smoke.png
mkdir -p "$2/data"
rm -f "$out"
# The software renderer without Mesa's EGL, which leaks at exit under the sanitizers.
XDG_DATA_HOME="$2/data" SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_VIDEO_EGL_DRIVER=/nonexistent "$puntos" --screenshot "$out" --after 0.5 --size 360x640
test -s "$out" || { echo "no screenshot written"; exit 1; }
if command -v identify >/dev/null; then
  info=$(identify -format '%m %wx%h %k' "$out")
  echo "screenshot: $info"
  case "$info" in
    "PNG 360x640 1") echo "a single colour"; exit 1 ;;
    "PNG 360x640 "*) ;;
    *) echo "not a 360x640 PNG"; exit 1 ;;
  esac
else
  # Without ImageMagick: the PNG signature and the IHDR width and height.
  head -c 24 "$out" | od -An -tx1 | tr -d ' \n' | grep -q '^89504e470d0a1a0a0000000d4948445200000168' \
    || { echo "not a 360 pixel wide PNG"; exit 1; }
fi
