#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
# usage: scripts/fuzz.sh SECONDS_PER_TARGET [TARGET...]
# APX_FUZZ_WORKERS (default 1, at most 3 on a shared machine) runs that many
# fuzzing processes per target (libFuzzer's -fork). Findings land in
# build/fuzz/artifacts/; add each, once fixed, to tests/fuzz/regressions/<target>/
# so the ordinary tests replay it. Each run's whole output is in
# build/fuzz/<target>.log.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
workers=${APX_FUZZ_WORKERS:-1}
# A smaller quarantine than AddressSanitizer's default lets freed memory be
# reused sooner: far fewer fresh pages per run, while a use after free within
# one input is still caught.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
# Leaks inside a library we use but do not mend are named there.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/fuzz/lsan-suppressions.txt}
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
  fork=()
  [ "$workers" -gt 1 ] && fork=(-fork="$workers")
  log=$out/$t.log
  echo "== fuzz_$t for ${seconds}s, $workers worker(s)"
  # The seeds and the inputs that once failed are read too; new inputs go to $work.
  if (cd "$out" && ./tests/fuzz/fuzz_"$t" "${fork[@]}" "$work" "$root/tests/fuzz/regressions/$t" \
        -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=2048 -timeout=60 \
        -artifact_prefix="$out/artifacts/$t-" -print_final_stats=1 >"$log" 2>&1); then
    # Executions: the final count, or in fork mode the last progress line's.
    grep -E "stat::number_of_executed_units" "$log" || grep -E "^#[0-9]+" "$log" | tail -1 || true
  else
    echo "fuzz_$t: FINDING (see $log and $out/artifacts/)"
    grep -E "ERROR|SUMMARY|Test unit written" "$log" | head -20 || true
    status=1
  fi
done
exit $status
