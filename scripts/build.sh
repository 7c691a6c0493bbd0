#!/usr/bin/env bash
# Builds both trees: build/win (Windows x64, mingw-w64) and build/native
# (g++ with AddressSanitizer and UBSan, for the portable code and its tests).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${APX_JOBS:-$(nproc)}
what=${1:-all}
if [ "$what" = all ] || [ "$what" = win ]; then
  cmake -S "$root" -B "$root/build/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$root/build/win" -j "$jobs"
fi
if [ "$what" = all ] || [ "$what" = native ]; then
  cmake -S "$root" -B "$root/build/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAPX_SANITIZE=ON >/dev/null
  cmake --build "$root/build/native" -j "$jobs"
fi
