#!/usr/bin/env bash
# Times whole translations of generated layouts, natively (optimised, no
# sanitizers) and under Wine, and prints input MB/s and peak memory.
# usage: scripts/bench.sh [SIZE_MB...]     (default: 10 100 400)
# APX_BENCH_RUNS (default 1) repeats each translation; on a shared machine the
# best of a few runs is the fairest figure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sizes=${*:-10 100 400}
data=$root/build/bench-data
mkdir -p "$data"
cmake -S "$root" -B "$root/build/bench-native" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/bench-native" --target bench_translate fresh_memory translate_benchmark >/dev/null
"$root/scripts/build.sh" win >/dev/null
"$root/scripts/wine-start.sh"
trap '"$root/scripts/wine-stop.sh"' EXIT
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo -n "native: "; "$root/build/bench-native/fresh_memory"
echo -n "wine:   "; "$root/scripts/wine-run.sh" "$root/build/win/fresh_memory.exe"
for size in $sizes; do
  input=$data/layout-$size.pkg
  [ -f "$input" ] || python3 "$root/tools/gen_layout.py" "$input" "$size" 1
  cat_start=$(date +%s.%N); cat "$input" >/dev/null; cat_end=$(date +%s.%N)
  echo "== $size MB (cat: $(echo "$cat_end - $cat_start" | bc) s)"
  for _ in $(seq "${APX_BENCH_RUNS:-1}"); do
    echo -n "native: "; "$root/build/bench-native/bench_translate" "$input" "$data/out-native.Vyx"
  done
  for _ in $(seq "${APX_BENCH_RUNS:-1}"); do
    echo -n "wine:   "; "$root/scripts/wine-run.sh" "$root/build/win/bench_translate.exe" "Z:$input" "Z:$data/out-wine.Vyx"
  done
done
echo "== Google Benchmark, stack-up-heavy layout (native)"
TMPDIR=$data "$root/build/bench-native/tests/bench/translate_benchmark" --benchmark_min_time=2
