#!/usr/bin/env bash
# Builds and runs all tests; no display is needed.  Usage: ./test.sh [release|strict|sanitize|tsan]
#   KERON_JOBS   parallel jobs of the build and the tests (default: the cores, at most 8)
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
jobs=${KERON_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
scripts/install-packages.sh locales
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$jobs"
ctest --preset "$preset" --parallel "$jobs"
