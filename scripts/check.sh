#!/usr/bin/env bash
# Fresh machine to green: install what is missing, build both trees, run every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
"$root/scripts/test.sh"
