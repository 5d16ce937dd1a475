#!/usr/bin/env bash
# Formats the sources in place; with --check, only fails if that would change anything.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 20 -P "$(nproc)" clang-format "${mode[@]}"
