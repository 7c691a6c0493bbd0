#!/usr/bin/env bash
# Times whole translations of generated layouts, then VyxBool's work on each
# translation's Vyx file, natively (optimised, no sanitizers) and under Wine,
# and prints MB/s, peak memory, VyxBool's time beside the translation's and,
# at the end, the growth from 1x to 4x and the targets.
# usage: scripts/bench.sh [SIZE_MB...]     (default: 10 100 400)
# APX_BENCH_SEEDS (default "1 9"): the layout seeds; every size is run for each.
# APX_BENCH_RUNS (default 1) repeats each timed run; on a shared machine the
# best of a few runs is the fairest figure.
# APX_BENCH_TIMEOUT (seconds, default none) stops any one run that takes
# longer; a larger size of the same seed, kind and build is then not started.
# APX_BENCH_WINDOWS (default "default"): the layouts' kinds of window, each
# KIND[:N] as tools/gen_layout.py --windows takes it, e.g. "crossing
# round:2000 round:20000 scattered:500"; every size and seed is run for each. Two kinds of
# one family, the second with 10x the points or windows of the first, are
# compared at the end.
# APX_BENCH_OVERLAP=1 gives half the nets of every layout a record of
# overlapping polygons (gen_layout.py --overlap).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sizes=${*:-10 100 400}
seeds=${APX_BENCH_SEEDS:-1 9}
runs=${APX_BENCH_RUNS:-1}
limit=${APX_BENCH_TIMEOUT:-}
# Each kind with its count spelt out, so that "round" and "round:2000" are one
# layout; a kind that does not fit fails here, before any long run.
kinds=$(python3 "$root/tools/layout_windows.py" ${APX_BENCH_WINDOWS:-default})
overlap=
[ "${APX_BENCH_OVERLAP:-0}" = 1 ] && overlap=--overlap
data=$root/build/bench-data
native=$root/build/bench-native
win=$root/build/win
mkdir -p "$data"
cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$native" -j "${APX_JOBS:-$(nproc)}" --target bench_translate bench_vyxbool fresh_memory translate_benchmark >/dev/null
"$root/scripts/build.sh" win >/dev/null
"$root/scripts/wine-start.sh"
trap '"$root/scripts/wine-stop.sh"' EXIT

# Runs one command within the time limit, if any, and prints its output line
# or "timeout after N s (NAME)"; the line is left in $line.
run_limited() {
  local name=$1 status=0
  shift
  if [ -n "$limit" ]; then
    line=$(timeout -k 10 "$limit" "$@") || status=$?
  else
    line=$("$@") || status=$?
  fi
  if [ -n "$limit" ] && { [ "$status" = 124 ] || [ "$status" = 137 ]; }; then line="timeout after $limit s ($name)"; fi
  echo "$line"
  return "$status"
}

# The number after a word in a benchmark's line: field total "... total 1.2 s".
field() { awk -v key="$1" '{ for (i = 1; i < NF; i++) if ($i == key) { print $(i + 1); exit } }' <<<"$2"; }
calc() { awk "BEGIN { printf \"$1\", $2 }"; }
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# Best (shortest) of $runs runs of one benchmark; sets best_line, or leaves it
# empty after a timeout or a failure.
best_of() {
  local label=$1 name=$2
  shift 2
  best_line=
  for _ in $(seq "$runs"); do
    echo -n "$label"
    if ! run_limited "$name" "$@"; then
      best_line=
      return 0
    fi
    if [ -z "$best_line" ] || below "$(field total "$line")" "$(field total "$best_line")"; then best_line=$line; fi
  done
}

# Wall time of one whole program under Wine, the best of $runs runs within
# the time limit; sets elapsed, or prints why there is none and fails.
time_program() {
  local name=$1 start took
  shift
  elapsed=
  for _ in $(seq "$runs"); do
    start=$(date +%s.%N)
    if ! run_limited "$name" "$root/scripts/wine-run.sh" "$@" >/dev/null; then
      echo "${line:-failed}"
      return 1
    fi
    took=$(calc %.3f "$(date +%s.%N) - $start")
    if [ -z "$elapsed" ] || below "$took" "$elapsed"; then elapsed=$took; fi
  done
}

# Generates one layout unless it is there already, translates it and runs
# VyxBool's work on the Vyx file in each build, then the two programs under
# Wine. Its files are named by size, seed, kind (the colon spelt as a dash,
# which a Windows name cannot hold) and overlap, so cached layouts never mix.
bench_layout() {
  local size=$1 seed=$2 kind=$3 stem input build key label vyx out vyxMB exe_vyx cat_start cat_end
  local translate post
  stem=$data/layout-$size-s$seed-${kind/:/-}${overlap:+-overlap}
  input=$stem.pkg
  [ -f "$input" ] || python3 "$root/tools/gen_layout.py" "$input" "$size" "$seed" --windows "$kind" $overlap
  cat_start=$(date +%s.%N); cat "$input" >/dev/null; cat_end=$(date +%s.%N)
  echo "== $size MB, seed $seed, windows $kind${overlap:+, overlapping records} (cat: $(echo "$cat_end - $cat_start" | bc) s)"
  for build in native wine; do
    key="$build $kind $seed $size"
    label=$(printf '%-8s' "$build:")
    vyx=$stem.$build.Vyx
    out=$stem.$build.bool.Vyx
    if [ "$build" = native ]; then
      translate=("$native/bench_translate" "$input" "$vyx")
      post=("$native/bench_vyxbool" "$vyx" "$out")
    else
      translate=("$root/scripts/wine-run.sh" "$win/bench_translate.exe" "Z:$input" "Z:$vyx")
      post=("$root/scripts/wine-run.sh" "$win/bench_vyxbool.exe" "Z:$vyx" "Z:$out")
    fi
    best_of "$label" bench_translate "${translate[@]}"
    translation[$key]=$(field total "$best_line")
    if [ -z "${translation[$key]}" ]; then
      echo "${label}no Vyx file, so no VyxBool run"
      continue
    fi
    if [ -n "${timed_out[$build $kind $seed]:-}" ]; then
      echo "${label}VyxBool not run: it timed out at ${timed_out[$build $kind $seed]} MB"
      continue
    fi
    best_of "$label" bench_vyxbool "${post[@]}"
    if [ -z "$best_line" ]; then
      [[ "$line" == timeout* ]] && timed_out[$build $kind $seed]=$size
      continue
    fi
    vyxMB=$(field vyx "$best_line")
    vyxbool[$key]=$(field total "$best_line")
    peak[$key]=$(calc %.2f "$(field peak "$best_line") / $vyxMB")
    echo "${label}Vyx $vyxMB MB: VyxBool ${vyxbool[$key]} s, translation ${translation[$key]} s," \
      "ratio $(calc %.2f "${vyxbool[$key]} / ${translation[$key]}"), peak ${peak[$key]}x the Vyx file"
  done
  # The two programs themselves, as a user runs them: the translator, then
  # the post-processor on its output (written beside it, so that every run
  # reads the same file). Both times include Wine's process start.
  key="$kind $seed $size"
  if [ -n "${vyxbool[wine $key]:-}" ]; then
    exe_vyx=Z:$stem.exe.Vyx
    echo -n "wine:   Apx2Vyx.exe: "
    if time_program Apx2Vyx.exe "$win/Apx2Vyx.exe" "Z:$input" -silent "-o:$exe_vyx"; then
      translator[$key]=$elapsed
      echo "$elapsed s"
      echo -n "wine:   vyxbool64.exe: "
      if time_program vyxbool64.exe "$win/vyxbool64.exe" "$exe_vyx" "-o:${exe_vyx%.Vyx}.bool.Vyx"; then
        program[$key]=$elapsed
        echo "$elapsed s, $(calc %.2f "$elapsed / ${translator[$key]}")x Apx2Vyx.exe"
      fi
    fi
  else
    echo "wine:   Apx2Vyx.exe and vyxbool64.exe not run: bench_vyxbool gave no result"
  fi
  rm -f "$stem".*.Vyx "$stem".*.Vyx.txt
}

verdict() { if [ "$1" = 1 ]; then echo met; else echo "NOT met"; fi; }

# The targets for one kind: per seed and build VyxBool's time against the
# translation's, the growth from 1x to 4x and the peak; per seed the two
# whole programs under Wine.
summarize_kind() {
  local kind=$1 seed build size key times time_ok peaks peak_ok growth exe exe_ok
  for seed in $seeds; do
    for build in native wine; do
      times= time_ok=1 peaks= peak_ok=1
      for size in $sizes; do
        key="$build $kind $seed $size"
        if [ -z "${vyxbool[$key]:-}" ]; then
          times+="${times:+,} $size MB no result" time_ok=0
          continue
        fi
        times+="${times:+,} $size MB $(calc %.2f "${vyxbool[$key]} / ${translation[$key]}")x"
        below "${translation[$key]}" "${vyxbool[$key]}" && time_ok=0
        peaks+="${peaks:+,} $size MB ${peak[$key]}x"
        below 2 "${peak[$key]}" && peak_ok=0
      done
      echo "$kind, seed $seed $build: VyxBool / translation:$times: $(verdict $time_ok)"
      if [ -z "$high" ]; then
        echo "$kind, seed $seed $build: growth: no two sizes four times apart"
      elif [ -n "${vyxbool[$build $kind $seed $low]:-}" ] && [ -n "${vyxbool[$build $kind $seed $high]:-}" ]; then
        growth=$(calc %.2f "${vyxbool[$build $kind $seed $high]} / ${vyxbool[$build $kind $seed $low]}")
        echo "$kind, seed $seed $build: growth $low->$high MB: ${growth}x: $(verdict "$(below 4.4 "$growth" && echo 0 || echo 1)")"
      else
        echo "$kind, seed $seed $build: growth $low->$high MB: no result"
      fi
      echo "$kind, seed $seed $build: peak / Vyx file:${peaks:- no result}: $(verdict "$([ -n "$peaks" ] && echo $peak_ok)")"
    done
    exe= exe_ok=1
    for size in $sizes; do
      key="$kind $seed $size"
      if [ -z "${program[$key]:-}" ]; then
        exe+="${exe:+,} $size MB no result" exe_ok=0
        continue
      fi
      exe+="${exe:+,} $size MB ${program[$key]} s / ${translator[$key]} s"
      below "${translator[$key]}" "${program[$key]}" && exe_ok=0
    done
    echo "$kind, seed $seed wine: vyxbool64.exe <= Apx2Vyx.exe (whole processes):$exe: $(verdict $exe_ok)"
  done
}

# Kinds of one family where the second has 10x the points or windows of the
# first (round:2000 and round:20000): VyxBool's time may grow at most 1.2x.
summarize_scaling() {
  local a b seed build size few many ratio
  for a in $kinds; do
    for b in $kinds; do
      [[ "$a" == *:* && "$b" == *:* && "${a%%:*}" == "${b%%:*}" ]] || continue
      [ "${b#*:}" = "$((10 * ${a#*:}))" ] || continue
      for size in $sizes; do for seed in $seeds; do for build in native wine; do
        few=${vyxbool[$build $a $seed $size]:-} many=${vyxbool[$build $b $seed $size]:-}
        if [ -z "$few" ] || [ -z "$many" ]; then
          echo "$a -> $b, $size MB, seed $seed $build: no result: NOT met"
          continue
        fi
        ratio=$(calc %.2f "$many / $few")
        echo "$a -> $b, $size MB, seed $seed $build: VyxBool $few -> $many s, ${ratio}x: $(verdict "$(below 1.2 "$ratio" && echo 0 || echo 1)")"
      done; done; done
    done
  done
}

declare -A translation vyxbool peak program translator timed_out
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo -n "native: "; "$native/fresh_memory"
echo -n "wine:   "; "$root/scripts/wine-run.sh" "$win/fresh_memory.exe"
for size in $sizes; do
  for seed in $seeds; do
    for kind in $kinds; do bench_layout "$size" "$seed" "$kind"; done
  done
done

echo "== Summary (best runs): VyxBool <= translation; growth 1x->4x <= 4.4x; peak <= 2x the Vyx file"
# The largest pair of sizes four times apart.
low= high=
for a in $sizes; do for b in $sizes; do
  if [ "$b" = "$((4 * a))" ] && { [ -z "$high" ] || [ "$b" -gt "$high" ]; }; then low=$a high=$b; fi
done; done
for kind in $kinds; do summarize_kind "$kind"; done
scaling=$(summarize_scaling)
if [ -n "$scaling" ]; then
  echo "== Scaling (best runs): 10x the points or windows costs VyxBool <= 1.2x the time"
  echo "$scaling"
fi

echo "== Google Benchmark, stack-up-heavy layout (native)"
TMPDIR=$data "$native/tests/bench/translate_benchmark" --benchmark_min_time=2
