#!/usr/bin/env bash
# Fresh machine to a first translation: install what is missing, build the
# Windows programs and run Apx2Vyx on the bundled sample under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" win
"$root/scripts/wine-start.sh"
trap '"$root/scripts/wine-stop.sh"' EXIT
out=$root/build/demo
rm -rf "$out"
mkdir -p "$out"
cp "$root/examples/sample.pkg" "$out/"
cd "$out"
echo "== Apx2Vyx.exe sample.pkg -silent (in $out)"
set +e
APX_NEEDS_DISPLAY=1 "$root/scripts/wine-run.sh" "$root/build/win/msgboxrun.exe" . "$root/build/win/Apx2Vyx.exe" sample.pkg -silent
rc=$?
set -e
echo "== exit code: $rc"
for f in sample.Vyx sample.Vyx.txt; do
  if [ -f "$f" ]; then
    echo "== $out/$f (first lines)"
    head -30 "$f"
  fi
done
