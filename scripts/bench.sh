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
# longer; a larger size of the same seed and build is then not started.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sizes=${*:-10 100 400}
seeds=${APX_BENCH_SEEDS:-1 9}
runs=${APX_BENCH_RUNS:-1}
limit=${APX_BENCH_TIMEOUT:-}
data=$root/build/bench-data
native=$root/build/bench-native
win=$root/build/win
mkdir -p "$data"
cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$native" --target bench_translate bench_vyxbool fresh_memory translate_benchmark >/dev/null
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

declare -A translation vyxbool peak program translator timed_out
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo -n "native: "; "$native/fresh_memory"
echo -n "wine:   "; "$root/scripts/wine-run.sh" "$win/fresh_memory.exe"
for size in $sizes; do
  for seed in $seeds; do
    input=$data/layout-$size-s$seed.pkg
    [ -f "$input" ] || python3 "$root/tools/gen_layout.py" "$input" "$size" "$seed"
    cat_start=$(date +%s.%N); cat "$input" >/dev/null; cat_end=$(date +%s.%N)
    echo "== $size MB, seed $seed (cat: $(echo "$cat_end - $cat_start" | bc) s)"
    for build in native wine; do
      key="$build $seed $size"
      label=$(printf '%-8s' "$build:")
      vyx=$data/layout-$size-s$seed.$build.Vyx
      out=$data/layout-$size-s$seed.$build.bool.Vyx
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
      if [ -n "${timed_out[$build:$seed]:-}" ]; then
        echo "${label}VyxBool not run: it timed out at ${timed_out[$build:$seed]} MB"
        continue
      fi
      best_of "$label" bench_vyxbool "${post[@]}"
      if [ -z "$best_line" ]; then
        [[ "$line" == timeout* ]] && timed_out[$build:$seed]=$size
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
    if [ -n "${vyxbool[wine $seed $size]:-}" ]; then
      exe_vyx=Z:$data/layout-$size-s$seed.exe.Vyx
      echo -n "wine:   Apx2Vyx.exe: "
      if time_program Apx2Vyx.exe "$win/Apx2Vyx.exe" "Z:$input" -silent "-o:$exe_vyx"; then
        translator[$seed:$size]=$elapsed
        echo "$elapsed s"
        echo -n "wine:   vyxbool64.exe: "
        if time_program vyxbool64.exe "$win/vyxbool64.exe" "$exe_vyx" "-o:${exe_vyx%.Vyx}.bool.Vyx"; then
          program[$seed:$size]=$elapsed
          echo "$elapsed s, $(calc %.2f "$elapsed / ${translator[$seed:$size]}")x Apx2Vyx.exe"
        fi
      fi
    else
      echo "wine:   Apx2Vyx.exe and vyxbool64.exe not run: bench_vyxbool gave no result"
    fi
    rm -f "$data/layout-$size-s$seed".*.Vyx "$data/layout-$size-s$seed".*.Vyx.txt
  done
done

echo "== Summary (best runs): VyxBool <= translation; growth 1x->4x <= 4.4x; peak <= 2x the Vyx file"
verdict() { if [ "$1" = 1 ]; then echo met; else echo "NOT met"; fi; }
# The largest pair of sizes four times apart.
low= high=
for a in $sizes; do for b in $sizes; do
  if [ "$b" = "$((4 * a))" ] && { [ -z "$high" ] || [ "$b" -gt "$high" ]; }; then low=$a high=$b; fi
done; done
for seed in $seeds; do
  for build in native wine; do
    times= time_ok=1 peaks= peak_ok=1
    for size in $sizes; do
      key="$build $seed $size"
      if [ -z "${vyxbool[$key]:-}" ]; then
        times+="${times:+,} $size MB no result" time_ok=0
        continue
      fi
      times+="${times:+,} $size MB $(calc %.2f "${vyxbool[$key]} / ${translation[$key]}")x"
      below "${translation[$key]}" "${vyxbool[$key]}" && time_ok=0
      peaks+="${peaks:+,} $size MB ${peak[$key]}x"
      below 2 "${peak[$key]}" && peak_ok=0
    done
    echo "seed $seed $build: VyxBool / translation:$times: $(verdict $time_ok)"
    if [ -z "$high" ]; then
      echo "seed $seed $build: growth: no two sizes four times apart"
    elif [ -n "${vyxbool[$build $seed $low]:-}" ] && [ -n "${vyxbool[$build $seed $high]:-}" ]; then
      growth=$(calc %.2f "${vyxbool[$build $seed $high]} / ${vyxbool[$build $seed $low]}")
      echo "seed $seed $build: growth $low->$high MB: ${growth}x: $(verdict "$(below 4.4 "$growth" && echo 0 || echo 1)")"
    else
      echo "seed $seed $build: growth $low->$high MB: no result"
    fi
    echo "seed $seed $build: peak / Vyx file:${peaks:- no result}: $(verdict "$([ -n "$peaks" ] && echo $peak_ok)")"
  done
  exe= exe_ok=1
  for size in $sizes; do
    if [ -z "${program[$seed:$size]:-}" ]; then
      exe+="${exe:+,} $size MB no result" exe_ok=0
      continue
    fi
    exe+="${exe:+,} $size MB ${program[$seed:$size]} s / ${translator[$seed:$size]} s"
    below "${translator[$seed:$size]}" "${program[$seed:$size]}" && exe_ok=0
  done
  echo "seed $seed wine: vyxbool64.exe <= Apx2Vyx.exe (whole processes):$exe: $(verdict $exe_ok)"
done

echo "== Google Benchmark, stack-up-heavy layout (native)"
TMPDIR=$data "$native/tests/bench/translate_benchmark" --benchmark_min_time=2
