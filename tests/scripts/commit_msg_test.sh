#!/usr/bin/env bash
# The commit-msg hook on a table of messages: what it lets through and what
# it refuses.
#   tests/scripts/commit_msg_test.sh HOOK
set -euo pipefail
hook=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

long=$(printf 'x%.0s' {1..72})
cyrillic=$(printf 'я%.0s' {1..71})
# want (0 passes, 1 refused) | message, \n for a line break
cases=(
  "0|Batch: rows written in blocks of 64 KiB"
  "0|Batch: rows written in blocks of 64 KiB\n\nThe body may say; anything."
  "0|# a comment git left\n\nWindow: Enter runs the calculation"
  "0|${long:1}"
  "0|$cyrillic"
  "0|fixup! Window: Enter runs it; the guide too"
  "1|$long"
  "1|Window: Enter runs it; the guide names the keys"
  "1|# a comment git left\nSolver: a; b"
  "1|Merge branch 'main' into docs"
  "1|Merge remote-tracking branch 'origin/main' into solver"
  "0|Merge branch 'docs'"
)
failed=0
for row in "${cases[@]}"; do
  want=${row%%|*}
  printf '%b\n' "${row#*|}" >"$work/message"
  got=0
  LC_ALL=C "$hook" "$work/message" 2>/dev/null || got=$?
  if [[ $got != "$want" ]]; then
    echo "FAIL: exit $got, want $want for: ${row#*|}"
    failed=1
  fi
done
exit $failed
