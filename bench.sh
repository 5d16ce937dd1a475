#!/usr/bin/env bash
# Builds and runs the benchmark; no display is needed.  Usage: ./bench.sh [PART_OF_A_NAME]
# Prints a Markdown table, and fails if a figure misses its limit. Run it on an idle machine.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh >&2
cmake --preset release >/dev/null
cmake --build --preset release --target keron_bench >&2
exec build/keron_bench -platform offscreen:configfile=bench/screen.json "$@"
