#!/usr/bin/env bash
# Builds КЕРОН and starts it on a data folder, which it prepares on its first start.
# Usage: ./run.sh [DATA_FOLDER]   (default ~/Keron)
set -euo pipefail

project=$(cd "$(dirname "$0")" && pwd)

"$project/scripts/install-packages.sh"
(cd "$project" && cmake --preset release >/dev/null && cmake --build --preset release --target keron)
exec "$project/build/keron" "${1:-$HOME/Keron}"
