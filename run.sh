#!/usr/bin/env bash
# Builds КЕРОН and starts it on a data folder.  Usage: ./run.sh [DATA_FOLDER]
set -euo pipefail

project=$(cd "$(dirname "$0")" && pwd)
data_folder=${1:-$HOME/Keron}

"$project/scripts/install-packages.sh"
(cd "$project" && cmake --preset release >/dev/null && cmake --build --preset release --target keron)

mkdir -p -- "$data_folder"
cd -- "$data_folder"
for file in "$project"/data/*; do
  # The program finds its files whatever their case, so a copy in any case counts.
  found=$(LC_ALL=C.UTF-8 find . -maxdepth 1 -iname "$(basename "$file")")
  [ -n "$found" ] || cp "$file" .
done
exec "$project/build/keron"
