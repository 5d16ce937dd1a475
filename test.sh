#!/usr/bin/env bash
# Builds and runs all tests; no display is needed.  Usage: ./test.sh [release|strict|sanitize]
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
scripts/install-packages.sh locales
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
