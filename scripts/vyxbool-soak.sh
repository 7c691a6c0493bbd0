#!/usr/bin/env bash
# A long run of the checks on VyxBool's boolean check over generated files:
# the reference check (tests/reference/ReferenceCheck.h, vyx_reference_check)
# and the independent judge (tests/reference/Judge.h, vyx_judge), both from
# the sanitized native tree, on each case. For each seed from FIRST_SEED to
# LAST_SEED: for each kind of window, a layout with overlapping boundaries
# (tools/gen_layout.py --overlap) whose size goes with the seed, translated;
# and board-sized files whose shapes meet 45-degree windows exactly
# (tools/gen_board45.py). One line per case, then the count of cases and
# failures; the exit status is 1 when any case failed. A failing case keeps
# its files and both checkers' whole output in build/soak/failed/<case>/,
# with the commands that check it again.
# usage: scripts/vyxbool-soak.sh FIRST_SEED LAST_SEED
# APX_SOAK_KINDS (default: the kinds of the native tests) the kinds of window,
# each KIND[:N] as gen_layout.py --windows takes it.
# APX_SOAK_BOARDS (default "1 2 2net") the board-sized files: 45-degree
# windows (1 or 2, whose outlines cross), "net" adding a net entry; "" for none.
# APX_SOAK_SIZES (default "0.3 0.6 1 1.5 2") layout sizes in MB; seed s takes
# the (s mod count)-th; a board-sized file has 2,000 records a MB.
# APX_SOAK_JOBS (default 2) cases at a time; APX_SOAK_TIMEOUT (seconds,
# default 3600) stops a check that takes longer, which then fails.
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
  ${APX_SOAK_KINDS:-default none crossing convex u round:120 squares:40 overlap diamond turned:17 turned:30 scattered:60})
boards=
for board in ${APX_SOAK_BOARDS-1 2 2net}; do
  [[ $board =~ ^[12](net)?$ ]] || { echo "vyxbool-soak.sh: not a board kind: $board (1, 2, 1net or 2net)" >&2; exit 2; }
  boards="$boards board45:$board"
done
read -r -a sizes <<<"${APX_SOAK_SIZES:-0.3 0.6 1 1.5 2}"
jobs=${APX_SOAK_JOBS:-2}
native=$root/build/native
cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPX_SANITIZE=ON >/dev/null
cmake --build "$native" -j "${APX_JOBS:-$(nproc)}" --target bench_translate vyx_reference_check vyx_judge >/dev/null

out=$root/build/soak
mkdir -p "$out/cases" "$out/failed"
results=$out/results.txt
: >"$results"
export APX_SOAK_ROOT=$root APX_SOAK_OUT=$out APX_SOAK_NATIVE=$native APX_SOAK_LIMIT=${APX_SOAK_TIMEOUT:-3600}
# As in the fuzz runs: freed memory reused sooner, and the engine's own lost
# list nodes named.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/fuzz/lsan-suppressions.txt}

# One checker on the case's Vyx file: empty when it holds, else its verdict
# (its first lines). Its output stays in the case's folder as NAME.log and NAME.err.
check_with() {
  local dir=$1 name=$2 status=0
  timeout -k 10 "$APX_SOAK_LIMIT" "$APX_SOAK_NATIVE/tests/$name" "$dir/layout.Vyx" \
    >"$dir/$name.log" 2>"$dir/$name.err" || status=$?
  # The checker's verdict is on its output, a sanitizer's report on its errors.
  if grep -q -E 'Sanitizer|runtime error' "$dir/$name.err"; then
    echo "$name: sanitizer: $(grep -m1 -E 'ERROR: |runtime error' "$dir/$name.err" || true); $(head -1 "$dir/$name.log")"
  elif [ "$status" = 0 ]; then
    return 0
  elif [ "$status" = 1 ]; then
    echo "$name: $(head -4 "$dir/$name.log" | tr -s '\n ' ' ' | sed 's/ $//')"
  elif [ "$status" = 124 ] || [ "$status" = 137 ]; then
    echo "$name: timeout after $APX_SOAK_LIMIT s"
  else
    echo "$name: stopped with status $status: $(head -1 "$dir/$name.err")"
  fi
}
export -f check_with

# One case: prints "ok" or "FAIL", the case's name and size, and the
# checkers' verdicts (the first lines of each), as one line.
run_case() {
  local seed=$1 kind=$2 size=$3 name dir verdict board records options
  name=seed${seed}_${kind//:/_}
  dir=$APX_SOAK_OUT/cases/$name
  rm -rf "$dir" "$APX_SOAK_OUT/failed/$name"
  mkdir -p "$dir"
  if [[ $kind == board45:* ]]; then
    board=${kind#board45:}
    records=$(awk -v s="$size" 'BEGIN { printf "%d", s * 2000 }')
    options="--windows ${board%net} --records $records"
    [[ $board == *net ]] && options="$options --net"
    # shellcheck disable=SC2086
    python3 "$APX_SOAK_ROOT/tools/gen_board45.py" "$dir/layout.Vyx" "$seed" $options >"$dir/generate.log" 2>&1 ||
      verdict="board not generated"
  elif ! python3 "$APX_SOAK_ROOT/tools/gen_layout.py" "$dir/layout.pkg" "$size" "$seed" --windows "$kind" --overlap \
         >"$dir/generate.log" 2>&1; then
    verdict="layout not generated"
  elif ! "$APX_SOAK_NATIVE/bench_translate" "$dir/layout.pkg" "$dir/layout.Vyx" >"$dir/translate.log" 2>&1; then
    verdict="translation failed: $(head -1 "$dir/translate.log")"
  fi
  if [ -z "${verdict:-}" ]; then
    verdict="$(check_with "$dir" vyx_reference_check)"
    verdict="$verdict${verdict:+; }$(check_with "$dir" vyx_judge)"
    verdict=${verdict%; }
    if [ -z "$verdict" ]; then
      echo "ok    $name  $size MB  $(head -1 "$dir/vyx_reference_check.log"); judge $(head -1 "$dir/vyx_judge.log")"
      rm -rf "$dir"
      return 0
    fi
  fi
  for checker in vyx_reference_check vyx_judge; do
    echo "cd $APX_SOAK_ROOT && ASAN_OPTIONS=$ASAN_OPTIONS LSAN_OPTIONS=$LSAN_OPTIONS" \
      "build/native/tests/$checker $APX_SOAK_OUT/failed/$name/layout.Vyx"
  done >"$dir/again.sh"
  mv "$dir" "$APX_SOAK_OUT/failed/$name"
  echo "FAIL  $name  $size MB  $verdict"
}
export -f run_case

for seed in $(seq "$first" "$last"); do
  for kind in $kinds $boards; do
    echo "$seed $kind ${sizes[$((seed % ${#sizes[@]}))]}"
  done
done | xargs -P "$jobs" -L 1 bash -c 'run_case "$@"' _ | tee "$results"

cases=$(grep -c -E '^(ok|FAIL) ' "$results" || true)
failures=$(grep -c '^FAIL ' "$results" || true)
note=
[ "$failures" -gt 0 ] && note=" (kept in $out/failed)"
echo "cases: $cases, failures: $failures$note"
[ "$failures" -eq 0 ]
