#!/usr/bin/env bash
# Tests the Windows build under Wine: the whole test suite, offscreen, and then the installer in a
# fresh Wine prefix on a virtual display: install, start, open the journal, show the school report,
# export the journal to the program that Windows associates with .xlsx, save, quit, uninstall.
# Run scripts/build-windows.sh --tests first.  Usage: scripts/test-windows.sh
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
out=$project/build-windows
build=$out/build
export LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver

fail() {
  echo "Windows test failed: $1" >&2
  exit 1
}

# Makes the Wine prefix $WINEPREFIX. Windows has Arial and its kin; Wine draws them with the
# Liberation faces, which have the same widths.
new_prefix() {
  "$wine" wineboot --init
  local face
  for face in "Arial=Liberation Sans" "Arial Narrow=Liberation Sans Narrow" \
    "Times New Roman=Liberation Serif" "Courier New=Liberation Mono"; do
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%=*}" /d "${face#*=}" \
      /f >/dev/null
  done
}

if [ "${1:-}" != --on-display ]; then
  [ -f "$build/CMakeCache.txt" ] && grep -q '^KERON_BUILD_TESTS:BOOL=ON' "$build/CMakeCache.txt" ||
    fail "build-windows/build has no tests: run scripts/build-windows.sh --tests"
  "$project/scripts/install-packages.sh" wine wine64 xvfb xauth xdotool openbox imagemagick unzip
  qt_prefix=$(sed -n 's/^KERON_QT_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
  runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")

  # The test suite, in a Wine prefix of its own, with the libraries where Windows looks for them.
  export WINEPREFIX=$out/wine-tests HOME=$out/wine-home
  mkdir -p "$HOME"
  [ -d "$WINEPREFIX" ] || new_prefix
  WINEPATH="$("$wine" winepath -w "$qt_prefix/bin");$("$wine" winepath -w "$runtime")"
  WINEPATH+=";$("$wine" winepath -w /usr/x86_64-w64-mingw32/lib)"
  QT_PLUGIN_PATH=$("$wine" winepath -w "$qt_prefix/plugins")
  # The offscreen platform on Windows reads its fonts from a folder.
  QT_QPA_FONTDIR=/usr/share/fonts/truetype/liberation
  export WINEPATH QT_PLUGIN_PATH QT_QPA_FONTDIR
  # A test that needs what Windows lacks skips itself and says why, in its output; the reasons are
  # in tests/support/platform_windows.cpp. CTest names the skipped tests at the end.
  jobs=${KERON_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
  # Under load, Wine now and then fails to start a test program at all, which fails it at once with
  # no output; a failed test runs once more, and one that fails both times fails the run.
  ctest --test-dir "$build" --parallel "$jobs" --output-on-failure --timeout 600 \
    --repeat until-pass:2
  "$wineserver" --wait
  unset WINEPATH QT_PLUGIN_PATH QT_QPA_FONTDIR

  exec xvfb-run --auto-servernum --server-args='-screen 0 1280x900x24' \
    "$project/scripts/test-windows.sh" --on-display
fi

# Runs the command until it succeeds, for a minute at most.
eventually() {
  for _ in $(seq 600); do
    "$@" >/dev/null 2>&1 && return
    sleep 0.1
  done
  return 1
}

# Wine does not always hand the focus back when a dialog closes, so a window is found by its name
# and activated before it is used.
window_named() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id" && return
  done
}
has_window() { [ -n "$(window_named "$1")" ]; }
await_window() {
  eventually has_window "$1" || fail "waited for the window '$1'"
  window=$(window_named "$1")
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  sleep 0.5
}
press() { xdotool key --delay 120 "$@"; }
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.5
}
shot() { import -window root "$out/screenshots/$1.png"; }
source "$project/scripts/sample-record-steps.sh"

# The names and the title carry the version that CMake's project() gave the build.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
msi=$out/keron-$version-x64.msi
[ -f "$msi" ] || fail "$msi is missing: run scripts/build-windows.sh"
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; "$wineserver" --kill 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir -p "$out/screenshots" "$scratch/home"
export WINEPREFIX=$scratch/wine HOME=$scratch/home
drive=$WINEPREFIX/drive_c

openbox >/dev/null 2>&1 &
eventually xdotool get_num_desktops || fail "the window manager did not start"
new_prefix

# 1. Install silently.
"$wine" msiexec /i "$("$wine" winepath -w "$msi")" /qn || fail "msiexec /i exited with $?"
installed="$drive/Program Files/КЕРОН"
[ -f "$installed/keron.exe" ] || fail "keron.exe is not under Program Files"
shortcut=$(find "$drive" -name 'КЕРОН.lnk' -path '*Start Menu*' | head -1)
[ -n "$shortcut" ] || fail "the Start menu has no shortcut named КЕРОН"
LC_ALL=C grep -qaP 'k\x00e\x00r\x00o\x00n\x00\.\x00e\x00x\x00e' "$shortcut" ||
  fail "the shortcut does not lead to keron.exe"
echo "Installed; the Start menu holds ${shortcut#"$drive"/}."
program='C:\Program Files\КЕРОН\keron.exe'
main_title="\"КЕРОН\"/в.$version/"

# Started with no folder named, the installed program prepares one under the documents.
(cd / && exec "$wine" "$program") &
keron=$!
await_window "$main_title"
# Wine links the documents to the home folder.
documents=$(find -L "$drive/users" -maxdepth 3 -type d -name КЕРОН | head -1)
[ -n "$documents" ] && [ -f "$documents/keron.ini" ] && [ -f "$documents/Протокол.xls" ] ||
  fail "the documents hold no prepared data folder"
echo "The first start prepared ${documents#"$drive"/}."
press alt Left Down Up Return # ?, Вихід
eventually has_ended "$keron" || fail "the program did not exit"

# Workbooks are caught by the program that Windows associates with .xlsx.
"$wine" reg add 'HKCR\.xlsx' /ve /d KeronTest.Workbook /f >/dev/null
"$wine" reg add 'HKCR\KeronTest.Workbook\shell\open\command' /ve /f \
  /d 'C:\windows\system32\cmd.exe /c copy /y "%1" C:\caught.xlsx' >/dev/null

# 2. Start it on a copy of the sample school, open the journal and show the school report.
cp -r "$project/examples/one-school" "$scratch/Школа"
journal=$scratch/Школа/2025-26/journal.dbn
size_before=$(stat --format=%s "$journal")
"$wine" "$program" "$("$wine" winepath -w "$scratch/Школа")" &
keron=$!
await_window "$main_title"
open_sample_journal "$main_title"
shot windows-journal
click 673 265 # The school report.
await_window 'Табель успішності: Ліцей № 3'
shot windows-school-report
press Escape
await_window "$main"

# 3. Export the journal, and find its first record's average in the workbook.
press alt Right Right Down Up Return # Обробка, Експорт в MS EXCEL
eventually test -s "$drive/caught.xlsx" || fail "no workbook reached the .xlsx program"
sleep 1
unzip -p "$drive/caught.xlsx" xl/worksheets/sheet1.xml | grep -q '<c r="I7"[^>]*><v>7.5</v>' ||
  fail "the exported workbook lacks the first record's average 7.5 in I7"
echo "The exported journal reached the .xlsx program, with its figures."

# 4. Enter a record, save, quit and uninstall.
enter_sample_record
shot windows-record-card
save_and_close_card "$journal" "$size_before"
quit_program "$keron"

"$wine" msiexec /x "$("$wine" winepath -w "$msi")" /qn || fail "msiexec /x exited with $?"
[ ! -e "$installed/keron.exe" ] || fail "the program is still under Program Files"
[ ! -e "$shortcut" ] || fail "the shortcut is still in the Start menu"
[ -f "$documents/keron.ini" ] || fail "uninstalling took the user's data folder"
echo "Windows smoke test passed."
