#!/usr/bin/env bash
# The commit-msg check on a table of messages: which pass and which fail.
# Usage: commit_msg.sh SOURCE_DIR
set -uo pipefail
check="$1/scripts/check-commit-msg"
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
bad=0
expect() {  # expect pass|fail MESSAGE
  printf '%b' "$2" >"$tmp"
  if "$check" "$tmp" 2>/dev/null; then got=pass; else got=fail; fi
  if [[ "$got" != "$1" ]]; then
    echo "expected $1, got $got: $(head -1 "$tmp")"
    bad=1
  fi
}
expect pass 'board: one typed model of the match'"'"'s board\n'
expect pass 'platform/engine, docs: the engine is handed its store\n\nWhy, in the body.\n'
expect pass '# a comment git adds\n\ntests: a subject after comments and empty lines\n'
expect pass 'Tavix: área con acentos, contados como caracteres: ññññññññññññññññ\n'
expect pass "Merge branch 'i24-layers'\n"
expect pass 'fixup! board: one typed model\n'
expect fail 'One typed model of the board without an area\n'
expect fail 'board:no space after the colon\n'
expect fail 'board:  \n'
expect fail 'board: a subject that runs on and on well past the seventy-two characters\n'
expect fail 'board: subject\nbody right below it\n'
expect fail '\n\n# only comments\n'
[[ $bad -eq 0 ]] && echo "commit-msg: every case as expected"
exit $bad
