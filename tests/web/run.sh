#!/usr/bin/env bash
# The game's page in Debian's Chromium (headless, a phone's viewport, touch):
# the cases of tools/web-test/web-test.mjs on the page scripts/web builds.
#   tests/web/run.sh SOURCE_DIR OUT_DIR [case ...]
set -euo pipefail
src="$1"
out="$2"
shift 2
page="$src/build/web/app/web/page"
if [[ ! -f "$page/sw.js" ]]; then
  echo "no page at $page: build it first with scripts/web --build (scripts/test does)" >&2
  exit 1
fi
if [[ ! -d "$src/tools/web-test/node_modules/puppeteer-core" ]]; then
  echo "the browser tests' driver is not installed: scripts/setup test" >&2
  exit 1
fi
exec node "$src/tools/web-test/web-test.mjs" "$page" "$out" "$@"
