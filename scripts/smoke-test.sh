#!/usr/bin/env bash
# Works the real program by keyboard and mouse on a virtual display: opens the sample journal,
# enters a record, saves it, shows a report and exits.
# Usage: scripts/smoke-test.sh [BUILD_FOLDER]   (default build, of ./run.sh; build-strict of .ci/run)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8

if [ "${1:-}" != --on-display ]; then
  [ -x "${1:-build}/keron" ] || {
    echo "${1:-build}/keron is missing: build it first" >&2
    exit 2
  }
  scripts/install-packages.sh xvfb xauth xdotool openbox
  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x900x24' \
    scripts/smoke-test.sh --on-display "${1:-build}"
fi
build=$2

fail() {
  echo "Smoke test failed: $1" >&2
  exit 1
}

# Runs the command until it succeeds, for half a minute at most.
eventually() {
  for _ in $(seq 300); do
    "$@" >/dev/null 2>&1 && return
    sleep 0.1
  done
  return 1
}

title() { xdotool getactivewindow getwindowname; }
has_title() { [ "$(title)" = "$1" ]; }
await_window() {
  eventually has_title "$1" || fail "waited for the window '$1', and found '$(title)'"
  sleep 0.3
}
press() { xdotool key --delay 80 "$@"; }
click() {
  xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1
  sleep 0.3
}
source scripts/sample-record-steps.sh

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch XDG_RUNTIME_DIR=$scratch
cp -r examples/one-school "$scratch/school"
journal=$scratch/school/2025-26/journal.dbn
size_before=$(stat --format=%s "$journal")

openbox >/dev/null 2>&1 &
eventually xdotool get_num_desktops || fail "the window manager did not start"
program=$PWD/$build/keron
# The title carries the version that CMake's project() gave the build.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
main_title="\"КЕРОН\"/в.$version/"
(cd "$scratch/school" && QT_QPA_PLATFORM=xcb exec "$program") &
keron=$!
await_window "$main_title"

open_sample_journal "$main_title"

enter_sample_record
save_and_close_card "$journal" "$size_before"
click 673 265 # The school report.
await_window 'Табель успішності: Ліцей № 3'
press Escape
await_window "$main"

quit_program "$keron"
echo "Smoke test passed."
