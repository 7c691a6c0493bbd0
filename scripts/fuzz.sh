#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
# usage: scripts/fuzz.sh SECONDS_PER_TARGET [TARGET...]
# Findings land in build/fuzz/artifacts/; add each, once fixed, to
# tests/fuzz/regressions/<target>/ so the ordinary tests replay it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
out=$root/build/fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAPX_FUZZ=ON >/dev/null
cmake --build "$out" -j "${APX_JOBS:-$(nproc)}" >/dev/null
targets=${*:-$(cd "$root/tests/fuzz" && ls *.cpp | grep -v -E '^(FuzzInput|RegressionMain)' | sed 's/\.cpp$//')}
mkdir -p "$out/artifacts"
status=0
for t in $targets; do
  work=$out/corpus-$t
  mkdir -p "$work"
  cp -n "$root/tests/fuzz/corpus/$t/"* "$work/" 2>/dev/null || true
  echo "== fuzz_$t for ${seconds}s"
  (cd "$out" && ./tests/fuzz/fuzz_"$t" "$work" -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=2048 \
      -artifact_prefix="$out/artifacts/$t-" -print_final_stats=1 2>&1 | grep -E "stat::number_of_executed_units|ERROR|SUMMARY|Done" ) || status=1
done
exit $status
