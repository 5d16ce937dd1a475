#!/usr/bin/env bash
# Builds and runs the benchmark; no display is needed.
# Usage: ./bench.sh [PART_OF_A_NAME]  prints a Markdown table, and fails if a figure misses its limit.
#        ./bench.sh --baselines       puts the year of one school and of ten beside a plain read of
#                                     the journal's file and indexed SQLite, round by round.
#        ./bench.sh --commits         a commit into a small journal and into ten schools' year,
#                                     round by round; fails if the second takes over twice as long.
#        ./bench.sh --table           the README's table: the year's open, and its school report,
#                                     in SQLite's time on all processors, on two and on one.
# Run it on an idle machine.
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = --baselines ] || [ "${1:-}" = --table ]; then
  scripts/install-packages.sh python3 >&2
else
  scripts/install-packages.sh >&2
fi
cmake --preset release >/dev/null
cmake --build --preset release --target keron_bench >&2
exec build/keron_bench -platform offscreen:configfile=bench/screen.json "$@"
