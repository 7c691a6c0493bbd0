#!/usr/bin/env bash
# Translates the same inputs with the native build and with the Windows build
# under Wine and requires the outputs to be identical but for line ends and
# the time in the history row: every golden input (with its options) and a
# generated layout. Needs both trees built and a Wine prefix (wine-start.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=$root/build/native/bench_translate
win=$root/build/win/bench_translate.exe
work=$root/build/compare-builds
mkdir -p "$work"
[ -x "$native" ] || { echo "missing $native"; exit 1; }
[ -f "$win" ] || { echo "missing $win"; exit 1; }

normalize() {
  tr -d '\r' <"$1" | sed -e '/^TABLE HISTORY$/{n;s/^\(1 Apx2Vyx v1\.39 \[\).*\]$/\1<time>]/}'
}

layout=$work/layout.pkg
[ -f "$layout" ] || python3 "$root/tools/gen_layout.py" "$layout" 5 1

status=0
compared=0
inputs=("$root"/tests/golden/*/input.pkg "$layout")
for input in "${inputs[@]}"; do
  dir=$(dirname "$input")
  options=()
  if [ -f "$dir/options" ]; then
    while IFS= read -r line || [ -n "$line" ]; do
      line=${line%$'\r'}
      [ -n "$line" ] && options+=("$line")
    done <"$dir/options"
  fi
  name=$(basename "$dir")
  [ "$input" = "$layout" ] && name=generated
  "$native" "$input" "$work/$name-native.Vyx" "${options[@]}" >/dev/null
  "$root/scripts/wine-run.sh" "$win" "Z:$input" "Z:$work/$name-win.Vyx" "${options[@]}" >/dev/null
  for ext in "" .txt; do
    if ! cmp -s <(normalize "$work/$name-native.Vyx$ext") <(normalize "$work/$name-win.Vyx$ext"); then
      echo "DIFFERENT: $name$ext"
      diff <(normalize "$work/$name-native.Vyx$ext") <(normalize "$work/$name-win.Vyx$ext") | head -10
      status=1
    fi
  done
  compared=$((compared + 1))
done
echo "compare-builds: $compared inputs, $([ $status = 0 ] && echo identical || echo DIFFERENT)"
exit $status
