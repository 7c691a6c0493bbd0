#!/usr/bin/env bash
# Fresh machine to a first translation: install what is missing, build the
# Windows programs and run Apx2Vyx on the bundled sample under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" win
. "$root/scripts/wine-env.sh"
"$root/scripts/wine-start.sh"
trap '"$root/scripts/wine-stop.sh"' EXIT
out=$root/build/demo
mkdir -p "$out"
cp "$root/examples/"*.pkg "$out/"
cd "$out"
set +e
"$root/scripts/wine-run.sh" "$root/build/win/Apx2Vyx.exe" sample.pkg -silent
rc=$?
set -e
echo "Apx2Vyx exit code: $rc"
for f in "$out"/sample.Vyx "$out"/sample.Vyx.txt; do
  if [ -f "$f" ]; then
    echo "== $f"
    head -40 "$f"
  fi
done
