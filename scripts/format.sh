#!/usr/bin/env bash
# Formats the sources in place; with --check, only fails if that would change anything.
#   KERON_JOBS   files formatted at once (default: the cores, at most 8)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${KERON_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -n 20 -P "$jobs" clang-format "${mode[@]}"
