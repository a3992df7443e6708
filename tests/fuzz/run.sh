#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang, libFuzzer, ASan, UBSan) and
# runs each for SECONDS (default 60).
#
#   tests/fuzz/run.sh [SECONDS] [TARGET...]
#
# Each target starts from a copy of its committed corpus (tests/fuzz/corpus/
# TARGET), so the committed files stay as they are; what a run finds stays in
# build/fuzz/corpus/TARGET for the next local run, and a crashing input is
# written to build/fuzz/artifacts/.  Exits non-zero when any target fails.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
ROOT=$PWD
SECONDS_PER_TARGET=${1:-60}
shift || true
TARGETS=("$@")
((${#TARGETS[@]})) || TARGETS=(fuzz_numtext fuzz_calc fuzz_draw fuzz_solve fuzz_task fuzz_csv)
BUILD=$ROOT/build/fuzz

if [[ ! -f $BUILD/build.ninja ]]; then
  cmake --preset fuzz >&2
fi
cmake --build "$BUILD" --parallel "$(nproc)" --target "${TARGETS[@]}" >&2

mkdir -p "$BUILD/artifacts"
failed=()
for t in "${TARGETS[@]}"; do
  work=$(mktemp -d "${TMPDIR:-/tmp}/geomer-$t.XXXXXX")
  cp -r "$ROOT/tests/fuzz/corpus/$t/." "$work/"
  if [[ -d $BUILD/corpus/$t ]]; then
    cp -r "$BUILD/corpus/$t/." "$work/"
  fi
  echo "== $t: $SECONDS_PER_TARGET s" >&2
  rc=0
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$BUILD/tests/fuzz/$t" "$work" \
      -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$t-" 2>"$BUILD/$t.log" || rc=$?
  tail -n 12 "$BUILD/$t.log" >&2
  mkdir -p "$BUILD/corpus/$t"
  cp -r "$work/." "$BUILD/corpus/$t/"
  rm -rf "$work"
  if ((rc != 0)); then
    echo "== $t FAILED (exit $rc); full log: $BUILD/$t.log" >&2
    failed+=("$t")
  fi
done

if ((${#failed[@]})); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: all targets ran $SECONDS_PER_TARGET s without a failure" >&2
