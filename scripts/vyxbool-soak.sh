#!/usr/bin/env bash
# A long run of the reference check (tests/reference/ReferenceCheck.h) over
# generated layouts: for each seed from FIRST_SEED to LAST_SEED and each kind
# of window, a layout with overlapping boundaries (tools/gen_layout.py
# --overlap) whose size goes with the seed, translated and then checked by
# vyx_reference_check, both from the sanitized native tree. One line per
# case, then the count of cases and failures; the exit status is 1 when any
# case failed. A failing case keeps its layout, translation and the
# checker's whole output in build/soak/failed/<case>/, with the command that
# checks it again.
# usage: scripts/vyxbool-soak.sh FIRST_SEED LAST_SEED
# APX_SOAK_KINDS (default: the kinds of the native test) the kinds of window,
# each KIND[:N] as gen_layout.py --windows takes it.
# APX_SOAK_SIZES (default "0.3 0.6 1 1.5 2") layout sizes in MB; seed s takes
# the (s mod count)-th.
# APX_SOAK_JOBS (default 2) cases at a time; APX_SOAK_TIMEOUT (seconds,
# default 3600) stops a case that takes longer, which then fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 2 ] || ! [[ $1 =~ ^[0-9]+$ && $2 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/vyxbool-soak.sh FIRST_SEED LAST_SEED" >&2
  exit 2
fi
first=$1
last=$2
# Each kind spelt out; a kind that does not fit fails here, before any case.
kinds=$(python3 "$root/tools/layout_windows.py" \
  ${APX_SOAK_KINDS:-default none crossing convex u round:120 squares:40 overlap diamond turned:17 turned:30})
read -r -a sizes <<<"${APX_SOAK_SIZES:-0.3 0.6 1 1.5 2}"
jobs=${APX_SOAK_JOBS:-2}
native=$root/build/native
cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPX_SANITIZE=ON >/dev/null
cmake --build "$native" -j "${APX_JOBS:-$(nproc)}" --target bench_translate vyx_reference_check >/dev/null

out=$root/build/soak
mkdir -p "$out/cases" "$out/failed"
results=$out/results.txt
: >"$results"
export APX_SOAK_ROOT=$root APX_SOAK_OUT=$out APX_SOAK_NATIVE=$native APX_SOAK_LIMIT=${APX_SOAK_TIMEOUT:-3600}
# As in the fuzz runs: freed memory reused sooner, and the engine's own lost
# list nodes named.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/fuzz/lsan-suppressions.txt}

# One case: prints "ok" or "FAIL", the case's name and size, and the
# checker's verdict (its first line), as one line.
run_case() {
  local seed=$1 kind=$2 size=$3 name dir status=0 verdict
  name=seed${seed}_${kind//:/_}
  dir=$APX_SOAK_OUT/cases/$name
  rm -rf "$dir" "$APX_SOAK_OUT/failed/$name"
  mkdir -p "$dir"
  if ! python3 "$APX_SOAK_ROOT/tools/gen_layout.py" "$dir/layout.pkg" "$size" "$seed" --windows "$kind" --overlap \
         >"$dir/check.log" 2>&1; then
    verdict="layout not generated"
  elif ! "$APX_SOAK_NATIVE/bench_translate" "$dir/layout.pkg" "$dir/layout.Vyx" >"$dir/translate.log" 2>&1; then
    verdict="translation failed: $(head -1 "$dir/translate.log")"
  else
    timeout -k 10 "$APX_SOAK_LIMIT" "$APX_SOAK_NATIVE/tests/vyx_reference_check" "$dir/layout.Vyx" \
      >"$dir/check.log" 2>"$dir/check.err" || status=$?
    # The checker's verdict is on its output, a sanitizer's report on its errors.
    if grep -q -E 'Sanitizer|runtime error' "$dir/check.err"; then
      verdict="sanitizer: $(grep -m1 -E 'ERROR: |runtime error' "$dir/check.err" || true); checks: $(head -1 "$dir/check.log")"
    elif [ "$status" = 0 ]; then
      echo "ok    $name  $size MB  $(head -1 "$dir/check.log")"
      rm -rf "$dir"
      return 0
    elif [ "$status" = 1 ]; then
      verdict=$(head -4 "$dir/check.log" | tr -s '\n ' ' ' | sed 's/ $//')
    elif [ "$status" = 124 ] || [ "$status" = 137 ]; then
      verdict="timeout after $APX_SOAK_LIMIT s"
    else
      verdict="stopped with status $status: $(head -1 "$dir/check.err")"
    fi
  fi
  echo "cd $APX_SOAK_ROOT && ASAN_OPTIONS=$ASAN_OPTIONS LSAN_OPTIONS=$LSAN_OPTIONS" \
    "build/native/tests/vyx_reference_check $APX_SOAK_OUT/failed/$name/layout.Vyx" >"$dir/again.sh"
  mv "$dir" "$APX_SOAK_OUT/failed/$name"
  echo "FAIL  $name  $size MB  $verdict"
}
export -f run_case

for seed in $(seq "$first" "$last"); do
  for kind in $kinds; do
    echo "$seed $kind ${sizes[$((seed % ${#sizes[@]}))]}"
  done
done | xargs -P "$jobs" -L 1 bash -c 'run_case "$@"' _ | tee "$results"

cases=$(grep -c -E '^(ok|FAIL) ' "$results" || true)
failures=$(grep -c '^FAIL ' "$results" || true)
note=
[ "$failures" -gt 0 ] && note=" (kept in $out/failed)"
echo "cases: $cases, failures: $failures$note"
[ "$failures" -eq 0 ]
