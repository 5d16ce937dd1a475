#!/usr/bin/env bash
# Runs clang-tidy over the program's sources, or over the files named. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-tidy
find "${@:-src}" -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build --quiet 2>&1 |
  sed '/^[0-9]* warnings\? generated\.$/d'
