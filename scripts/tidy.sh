#!/usr/bin/env bash
# Runs clang-tidy over the sources that a compile database builds: the program's, under src/, or
# those of the files and folders named. Fails if it finds anything.
# Usage: scripts/tidy.sh [-j JOBS] [--windows] [FILE_OR_FOLDER...]
#   -j JOBS     files checked at once (default: KERON_JOBS, else the cores, at most 8)
#   --windows   the sources that only the Windows build compiles, from the database of
#               build-windows/build (scripts/build-windows.sh); else those of the Linux build:
#               build-strict/ (./test.sh strict) or, when that is not configured, build/
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${KERON_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
linux_database=build-strict
[ -f "$linux_database/compile_commands.json" ] || linux_database=build
database=$linux_database
while [ $# -gt 0 ]; do
  case $1 in
    -j) jobs=$2 && shift 2 ;;
    -j*) jobs=${1#-j} && shift ;;
    --windows) database=build-windows/build && shift ;;
    *) break ;;
  esac
done
[ -f "$database/compile_commands.json" ] || {
  echo "$database/compile_commands.json is missing: configure that build first" >&2
  exit 2
}
scripts/install-packages.sh clang-tidy

# The files of the database under the paths asked for; for Windows, only those that Linux does not
# build, since the Linux database checks the rest.
files=$(python3 - "$database" "$linux_database" "${@:-src}" <<'PYTHON'
import json, os, sys
database, linux_database, paths = sys.argv[1], sys.argv[2], sys.argv[3:]
def sources(folder):
    path = os.path.join(folder, "compile_commands.json")
    if not os.path.exists(path):
        return set()
    with open(path) as f:
        return {os.path.relpath(os.path.join(e["directory"], e["file"])) for e in json.load(f)}
chosen = sources(database)
if database != linux_database:
    chosen -= sources(linux_database)
wanted = [os.path.normpath(p) for p in paths]
for file in sorted(chosen):
    if any(file == p or file.startswith(p + os.sep) for p in wanted):
        print(file)
PYTHON
)
[ -n "$files" ] || {
  echo "$database/compile_commands.json builds none of: ${*:-src}" >&2
  exit 2
}

# The cross build's compiler is GCC for Windows; clang-tidy is told its target and given the C++
# and C headers that it uses, which clang does not find by itself.
extra=()
if [ "$database" = build-windows/build ]; then
  extra=(--extra-arg=--target=x86_64-w64-mingw32)
  while read -r folder; do
    case $folder in */include/c++* | */mingw32/include) extra+=("--extra-arg=-isystem$folder") ;; esac
  done < <(x86_64-w64-mingw32-g++-posix -std=c++20 -E -x c++ -v - </dev/null 2>&1 |
    sed -n '/^#include <...> search starts here:$/,/^End of search list\.$/s/^ //p')
fi

# Each clang-tidy reports its file; any finding is an error (.clang-tidy), and xargs then fails.
status=0
printf '%s\n' "$files" |
  xargs -d '\n' -n 1 -P "$jobs" clang-tidy -p "$database" --quiet "${extra[@]}" 2>&1 |
  sed '/^[0-9]* warnings\? \(and [0-9]* errors\? \)\?generated\.$/d' || status=$?
[ "$status" -eq 0 ] || echo "clang-tidy found problems" >&2
exit "$status"
