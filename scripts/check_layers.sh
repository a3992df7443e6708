#!/usr/bin/env bash
# The layering of src/: which library includes from which, read from the
# code and held to the graph that DESIGN.md shows.
#
#   scripts/check_layers.sh            exit 0 when the code's graph is the one
#                                      in DESIGN.md, no two libraries include
#                                      each other (directly or round a loop),
#                                      no library's files include each other
#                                      round a loop, and Qt is only where it
#                                      may be; else 1, a line for each fault
#   scripts/check_layers.sh --print    the code's graph, as DESIGN.md holds it
#   scripts/check_layers.sh --update   writes that graph into DESIGN.md
#
# The graph has a line for each library, the top ones first: the library,
# then every library its files include from, the lowest last.  A library
# with nothing below it has a line of its own name.
#   ui → widgets tasks calc numeric
#   numeric
# Project headers are included as "<library>/<file>"; "geomer/..." is the
# generated version header, no library.  Only the window libraries include
# Qt, and the task files Qt Core only.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

kDesign=DESIGN.md
kBegin='<!-- the include graph: scripts/check_layers.sh --update writes it -->'
kEnd='<!-- end of the include graph -->'
declare -A qt=([widgets]=1 [ui]=1)
# Libraries that may include Qt Core and nothing else of Qt.
declare -A qtcore=([tasks]=1)

mode=${1:-check}
case "$mode" in
  check | --print | --update) ;;
  *)
    echo "usage: $0 [--print | --update]" >&2
    exit 64
    ;;
esac

libs=()
declare -A isLib=()
for dir in src/*/; do
  lib=$(basename "$dir")
  libs+=("$lib")
  isLib[$lib]=1
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The names tsort gave on stderr for the loops it found, each once.
loopMembers() {
  grep -v 'input contains a loop' "$work/loops" | sed 's/^tsort: //' | sort -u | tr '\n' ' ' | sed 's/ $//'
}

status=0
fault() {
  echo "$1"
  status=1
}

# Every project include: "lib dep" pairs between libraries, "file header"
# pairs within one, and the Qt rules on the way.
qtcore_dir=$(find /usr/include -maxdepth 3 -type d -path '*qt6/QtCore' -print -quit)
declare -A arrows=()
declare -A fileEdges=()
while IFS= read -r -d '' file; do
  lib=${file#src/}
  lib=${lib%%/*}
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^/\"]+)/([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      header=${BASH_REMATCH[2]}
      [[ $target == geomer ]] && continue
      if [[ -z ${isLib[$target]+set} ]]; then
        fault "$file:$number: \"$target/$header\" is in no library of src/"
      elif [[ $target == "$lib" ]]; then
        fileEdges[$lib]+="${file#src/"$lib"/} $header"$'\n'
      else
        arrows["$lib $target"]=1
      fi
    elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*) ]]; then
      header=${BASH_REMATCH[1]}
      if [[ -n ${qtcore[$lib]+set} ]]; then
        if [[ -z $qtcore_dir || ! -e $qtcore_dir/$header ]]; then
          fault "$file:$number: $lib may include Qt Core only ($header)"
        fi
      elif [[ -z ${qt[$lib]+set} ]]; then
        fault "$file:$number: $lib may not include Qt ($header)"
      fi
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find src -mindepth 2 -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0 | sort -z)

# The libraries' order, top first (tsort names a loop on stderr).
pairs=$(for lib in "${libs[@]}"; do echo "$lib $lib"; done
        for arrow in "${!arrows[@]}"; do echo "$arrow"; done)
if ! order=$(tsort <<<"$pairs" 2>"$work/loops"); then
  fault "src: libraries include each other round a loop, among them: $(loopMembers)"
fi
mapfile -t order <<<"$order"

# Each library's height: one above the highest library it includes from.
declare -A height=()
for ((i = ${#order[@]} - 1; i >= 0; --i)); do
  lib=${order[i]}
  h=0
  for arrow in "${!arrows[@]}"; do
    [[ ${arrow% *} == "$lib" ]] || continue
    below=${height[${arrow#* }]:-0}
    ((below + 1 > h)) && h=$((below + 1))
  done
  height[$lib]=$h
done
byHeight() {  # LIB... -> the same, the highest first, then by name
  for lib in "$@"; do printf '%03d %s\n' "${height[$lib]:-0}" "$lib"; done | sort -k1,1r -k2,2 | cut -d' ' -f2
}

graph=$(for lib in $(byHeight "${libs[@]}"); do
  deps=()
  for arrow in "${!arrows[@]}"; do
    [[ ${arrow% *} == "$lib" ]] && deps+=("${arrow#* }")
  done
  if ((${#deps[@]})); then
    echo "$lib → $(byHeight "${deps[@]}" | tr '\n' ' ' | sed 's/ $//')"
  else
    echo "$lib"
  fi
done)

case "$mode" in
  --print)
    echo "$graph"
    exit $status
    ;;
  --update)
    block=$(printf '%s\n```\n%s\n```\n%s' "$kBegin" "$graph" "$kEnd")
    if ! grep -qxF "$kBegin" "$kDesign"; then
      echo "$kDesign has no line \"$kBegin\" to write the graph after" >&2
      exit 1
    fi
    awk -v begin="$kBegin" -v end="$kEnd" -v block="$block" '
      $0 == begin { print block; skip = 1; next }
      skip && $0 == end { skip = 0; next }
      !skip { print }' "$kDesign" >"$kDesign.new"
    mv "$kDesign.new" "$kDesign"
    exit $status
    ;;
esac

# Within each library, no file reaches itself through the files it includes.
for lib in "${libs[@]}"; do
  [[ -n ${fileEdges[$lib]+set} ]] || continue
  if ! tsort <<<"${fileEdges[$lib]}" >/dev/null 2>"$work/loops"; then
    fault "src/$lib: its files include each other round a loop, among them: $(loopMembers)"
  fi
done

# The graph in DESIGN.md is the code's, arrow for arrow.
shown=$(awk -v begin="$kBegin" -v end="$kEnd" '
  $0 == begin { inside = 1; next }
  $0 == end { inside = 0 }
  inside && $0 != "```" { print }' "$kDesign")
if [[ $shown != "$graph" ]]; then
  fault "$kDesign shows another include graph than the code has (< $kDesign, > the code):"
  diff <(echo "$shown") <(echo "$graph") | grep '^[<>]' || true
  echo "An arrow the code has and $kDesign does not is a new dependency: if it is meant, run"
  echo "scripts/check_layers.sh --update and commit the graph with it."
fi
exit $status
