#!/usr/bin/env bash
# Works the real build/keron by keyboard and mouse on a virtual display: opens the sample journal,
# enters a record, saves it, shows a report and exits.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8

if [ "${1:-}" != --on-display ]; then
  scripts/install-packages.sh xvfb xauth xdotool openbox
  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x900x24' \
    scripts/smoke-test.sh --on-display
fi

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
has_grown() { [ "$(stat --format=%s "$1")" -gt "$2" ]; }
has_ended() { ! kill -0 "$1"; }

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch XDG_RUNTIME_DIR=$scratch
cp -r examples/one-school "$scratch/school"
journal=$scratch/school/2025-26/journal.dbn
size_before=$(stat --format=%s "$journal")

openbox >/dev/null 2>&1 &
eventually xdotool get_num_desktops || fail "the window manager did not start"
program=$PWD/build/keron
(cd "$scratch/school" && QT_QPA_PLATFORM=xcb exec "$program") &
keron=$!
await_window '"КЕРОН"/в.4.7/'

press alt Down Down Return # Файл, Відкрити
await_window 'Відкрити'
xdotool type journal.dbn
press Return
main='"КЕРОН"/в.4.7/  (journal.dbn)'
await_window "$main"

click 53 265  # The record card.
click 335 76  # Its class.
press Return
# A closed box takes no arrows: Alt+Down opens its list, at the first item.
press Tab alt+Down Down Return     # Letter А, after the empty one.
press Tab Tab alt+Down Return      # The first subject.
press Tab alt+Down Down Return     # Гайдай А.А., whose PIN is 9040.
press Tab alt+Down Return          # The first kind of control.
click 715 80                       # The first pupil's mark.
press 7 1 2 9 Tab 9 0 4 0 Tab Return
click 114 265 # Save.
eventually has_grown "$journal" "$size_before" || fail "the new record was not saved"

click 766 58  # Close the card.
click 673 265 # The school report.
await_window 'Табель успішності: Ліцей № 3'
press Escape
await_window "$main"

press alt Left Down Up Return # ?, Вихід
eventually has_ended "$keron" || fail "the program did not exit"
wait "$keron" || fail "the program exited with status $?"
echo "Smoke test passed."
