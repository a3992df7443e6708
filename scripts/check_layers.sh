#!/usr/bin/env bash
# Checks that every library under src/ includes only from itself and the
# libraries below it, that only the window libraries include Qt, and that
# the task files include Qt Core only.
#
#   scripts/check_layers.sh        exit 0 when every include is allowed,
#                                  else 1 with one line per offending include
#
# Project headers are included as "<library>/<file>"; "geomer/..." is the
# generated version header.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

declare -A allowed=(
  [files]="files"
  [numeric]="numeric"
  [exact]="exact numeric"
  [geometry]="geometry exact numeric"
  [solve]="solve exact numeric"
  [scene]="scene numeric"
  [calc]="calc geometry solve exact scene numeric"
  [tasks]="tasks files calc geometry solve exact scene numeric"
  [cli]="cli files calc geometry solve exact scene numeric geomer"
  [widgets]="widgets"
  [ui]="ui widgets tasks files calc geometry solve exact scene numeric geomer"
)
declare -A qt=([widgets]=1 [ui]=1)
# Libraries that may include Qt Core and nothing else of Qt.
declare -A qtcore=([tasks]=1)
qtcore_dir=$(find /usr/include -maxdepth 3 -type d -path '*qt6/QtCore' -print -quit)

status=0
for dir in src/*/; do
  lib=$(basename "$dir")
  if [[ -z ${allowed[$lib]+set} ]]; then
    echo "src/$lib: no layering rule for this library (add it to $0)"
    status=1
    continue
  fi
  while IFS= read -r -d '' file; do
    while IFS= read -r line; do
      number=${line%%:*}
      text=${line#*:}
      if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^/\"]+)/ ]]; then
        target=${BASH_REMATCH[1]}
        if [[ " ${allowed[$lib]} " != *" $target "* ]]; then
          echo "$file:$number: $lib may not include from $target"
          status=1
        fi
      elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*) ]]; then
        header=${BASH_REMATCH[1]}
        if [[ -n ${qtcore[$lib]+set} ]]; then
          if [[ -z $qtcore_dir || ! -e $qtcore_dir/$header ]]; then
            echo "$file:$number: $lib may include Qt Core only ($header)"
            status=1
          fi
        elif [[ -z ${qt[$lib]+set} ]]; then
          echo "$file:$number: $lib may not include Qt ($header)"
          status=1
        fi
      fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
  done < <(find "$dir" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0)
done
exit $status
