#!/usr/bin/env bash
# Cross-builds КЕРОН for 64-bit Windows on Debian 12 and writes its installer and portable zip to
# build-windows/. The Windows libraries (Qt, FreeXL, libxlsxwriter) are built once from Debian's
# own sources into a cache outside the work tree, one folder for each version, so a later run only
# builds the program.
# Usage: scripts/build-windows.sh [--tests]
#   --tests           also build the test programs, which CTest runs under Wine
#                     (scripts/test-windows.sh)
#   KERON_WINDOWS_CACHE  where the libraries are kept (default /var/cache/keron-windows)
#   KERON_JOBS           parallel jobs (default: the cores, at most 8)
set -euo pipefail

project=$(cd "$(dirname "$0")/.." && pwd)
cache=${KERON_WINDOWS_CACHE:-/var/cache/keron-windows}
jobs=${KERON_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
with_tests=OFF
[ "${1:-}" = --tests ] && with_tests=ON
target=x86_64-w64-mingw32
# Raise it when the way a library is built changes, so that the cache is not reused.
recipe=1

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

log() { printf '== %s\n' "$*" >&2; }

# The same package list as the Linux build, and the cross tools.
"$project/scripts/install-packages.sh" g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wixl \
  msitools dpkg-dev python3 googletest

# apt-get source needs deb-src entries; they are made from the deb entries already configured.
ensure_deb_src() {
  apt-get source --print-uris qt6-base >/dev/null 2>&1 && return
  log "adding deb-src entries for Debian's sources"
  local list=/etc/apt/sources.list.d/keron-deb-src.sources tmp
  tmp=$(mktemp)
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ && /(^|\n)Suites:[^\n]*bookworm/ {
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$file" >>"$tmp"
  done
  if [ -e /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*bookworm.*\)$/deb-src \1/p' /etc/apt/sources.list >"$tmp.list"
  fi
  if [ -s "$tmp" ]; then
    "${as_root[@]}" install -m 644 "$tmp" "$list"
  elif [ -s "$tmp.list" ]; then
    "${as_root[@]}" install -m 644 "$tmp.list" "${list%.sources}.list"
  else
    echo "No Debian 12 entry in the apt sources to make deb-src entries from" >&2
    exit 1
  fi
  rm -f "$tmp" "$tmp.list"
  "${as_root[@]}" apt-get update
}

source_version() { apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1; }

# fetch_source PACKAGE DIR: unpacks Debian's source of PACKAGE into DIR and prints its folder.
fetch_source() {
  rm -rf "$2" && mkdir -p "$2"
  (cd "$2" && apt-get source --only-source "$1" >"$2/apt-source.log" 2>&1) || {
    cat "$2/apt-source.log" >&2
    exit 1
  }
  find "$2" -mindepth 1 -maxdepth 1 -type d | head -1
}

toolchain_file=$project/cmake/mingw-w64.cmake
compiler_version=$($target-g++-posix -dumpversion)
ensure_deb_src

# Qt's base, with the host's Qt for the tools that run during the build.
qt_version=$(source_version qt6-base)
qt_prefix=$cache/qtbase-$qt_version-gcc$compiler_version-r$recipe
if [ ! -e "$qt_prefix/.complete" ]; then
  log "building Qt $qt_version for Windows into $qt_prefix" \
    "(10 minutes with 8 jobs on a 15-core machine, longer on a busy one)"
  work=$cache/work/qtbase
  source=$(fetch_source qt6-base "$work")
  rm -rf "$qt_prefix"
  cmake -S "$source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_openssl=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  cmake --build "$work/build" -j "$jobs"
  cmake --install "$work/build"
  touch "$qt_prefix/.complete"
  rm -rf "$work"
fi

# FreeXL, with an iconv of our own: MinGW has none.
freexl_version=$(source_version freexl)
freexl_prefix=$cache/freexl-$freexl_version-gcc$compiler_version-r$recipe
if [ ! -e "$freexl_prefix/.complete" ]; then
  log "building FreeXL $freexl_version for Windows into $freexl_prefix"
  work=$cache/work/freexl
  source=$(fetch_source freexl "$work")
  rm -rf "$freexl_prefix" && mkdir -p "$freexl_prefix/lib" "$freexl_prefix/include"
  shim=$project/packaging/windows/iconv
  cp "$shim/iconv.h" "$shim/localcharset.h" "$freexl_prefix/include/"
  $target-gcc-posix -std=c11 -O2 -Wall -c "$shim/iconv.c" -o "$work/iconv.o"
  $target-ar rcs "$freexl_prefix/lib/libiconv.a" "$work/iconv.o"
  (cd "$source" &&
    ./configure --host=$target --prefix="$freexl_prefix" --enable-static --disable-shared \
      CC=$target-gcc-posix CPPFLAGS="-I$freexl_prefix/include" LDFLAGS="-L$freexl_prefix/lib" \
      >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
    make -j "$jobs" >"$work/make.log" 2>&1 || { tail -40 "$work/make.log" >&2; exit 1; }
    make install >>"$work/make.log" 2>&1)
  sed -i 's/^Libs: .*/& -liconv/' "$freexl_prefix/lib/pkgconfig/freexl.pc"
  touch "$freexl_prefix/.complete"
  rm -rf "$work"
fi

xlsxwriter_version=$(source_version libxlsxwriter)
xlsxwriter_prefix=$cache/libxlsxwriter-$xlsxwriter_version-gcc$compiler_version-r$recipe
if [ ! -e "$xlsxwriter_prefix/.complete" ]; then
  log "building libxlsxwriter $xlsxwriter_version for Windows into $xlsxwriter_prefix"
  work=$cache/work/libxlsxwriter
  source=$(fetch_source libxlsxwriter "$work")
  rm -rf "$xlsxwriter_prefix"
  cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$xlsxwriter_prefix" \
    -DBUILD_SHARED_LIBS=OFF -DUSE_SYSTEM_MINIZIP=OFF >"$work/configure.log"
  cmake --build "$work/build" -j "$jobs" >"$work/build.log"
  cmake --install "$work/build" >>"$work/build.log"
  touch "$xlsxwriter_prefix/.complete"
  rm -rf "$work"
fi

# GoogleTest from Debian's source package, for the test programs.
gtest_version=$(dpkg-query --show --showformat='${Version}' googletest)
gtest_prefix=$cache/googletest-$gtest_version-gcc$compiler_version-r$recipe
if [ "$with_tests" = ON ] && [ ! -e "$gtest_prefix/.complete" ]; then
  log "building GoogleTest $gtest_version for Windows into $gtest_prefix"
  work=$cache/work/googletest
  rm -rf "$work" "$gtest_prefix"
  cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" \
    -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF >"$cache/googletest.log"
  cmake --build "$work" -j "$jobs" >>"$cache/googletest.log"
  cmake --install "$work" >>"$cache/googletest.log"
  touch "$gtest_prefix/.complete"
  rm -rf "$work" "$cache/googletest.log"
fi
rmdir "$cache/work" 2>/dev/null || true

# The program.
out=$project/build-windows
build=$out/build
log "building КЕРОН for Windows in $build"
export PKG_CONFIG_LIBDIR=$freexl_prefix/lib/pkgconfig:$xlsxwriter_prefix/lib/pkgconfig:/usr/$target/lib/pkgconfig
cmake -S "$project" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
  -DKERON_WINDOWS_PREFIXES="$qt_prefix;$freexl_prefix;$xlsxwriter_prefix;$gtest_prefix" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DKERON_BUILD_TESTS="$with_tests" -DKERON_QT_PREFIX="$qt_prefix" \
  -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64
cmake --build "$build" -j "$jobs"

# The folder that both the installer and the zip hold: the program, the libraries and plugins it
# loads, and the files of a new data folder.
# The names carry the version that CMake's project() gave the build.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$out/stage
log "gathering the program's files in $stage"
rm -rf "$stage" && mkdir -p "$stage/platforms" "$stage/styles" "$stage/imageformats" "$stage/data"
cp "$build/keron.exe" "$stage/"
for module in Core Gui Widgets Network PrintSupport; do cp "$qt_prefix/bin/Qt6$module.dll" "$stage/"; done
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$qt_prefix"/plugins/imageformats/{qgif,qico,qjpeg}.dll "$stage/imageformats/"
runtime=$($target-g++-posix -print-file-name=libstdc++-6.dll)
cp "$runtime" "$(dirname "$runtime")/libgcc_s_seh-1.dll" "/usr/$target/lib/libwinpthread-1.dll" \
  "/usr/$target/lib/zlib1.dll" "$stage/"
cp "$project"/data/* "$stage/data/"
$target-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# The portable copy works in the folder it is started from, so the files of a new data folder lie
# beside the program; without the data folder it does not take itself for an installed copy.
log "writing $out/keron-$version-x64.zip"
portable=$out/portable/КЕРОН
rm -rf "$out/portable" && mkdir -p "$portable"
cp -r "$stage"/. "$portable/"
mv "$portable"/data/* "$portable/" && rmdir "$portable/data"
# Python marks the names as UTF-8, which Windows needs to read "КЕРОН" and "Протокол.xls"; zip
# leaves them in no marked code page.
rm -f "$out/keron-$version-x64.zip"
(cd "$out/portable" && python3 -m zipfile -c "$out/keron-$version-x64.zip" КЕРОН)

# wixl stores texts in the code page that it guesses from WINDOWS_LANGUAGE, and marks none; the
# imported _ForceCodepage marks them as 1251, so that "КЕРОН" keeps its letters on any Windows.
log "writing $out/keron-$version-x64.msi"
files= components= number=0
add_folder() { # FOLDER (relative to the stage), INDENT
  local folder=$1 indent=$2 file id
  for file in "$stage/$folder"/*; do
    [ -f "$file" ] || continue
    number=$((number + 1)) id=File$number file=${file#"$stage"/}
    files+="$indent<Component Id=\"$id\" Guid=\"*\" Win64=\"yes\"><File Id=\"$id\""
    files+=" Name=\"$(basename "$file")\" Source=\"${file#./}\" KeyPath=\"yes\"/></Component>"$'\n'
    components+="      <ComponentRef Id=\"$id\"/>"$'\n'
  done
}
add_folder . "          "
for folder in platforms styles imageformats data; do
  files+="          <Directory Id=\"Folder_$folder\" Name=\"$folder\">"$'\n'
  add_folder "$folder" "            "
  files+="          </Directory>"$'\n'
done
wxs=$out/keron.wxs
FILES=${files%$'\n'} COMPONENTS=${components%$'\n'} VERSION=$version \
  perl -pe 's/\@(FILES|COMPONENTS|VERSION)\@/$ENV{$1}/g' "$project/packaging/windows/keron.wxs.in" >"$wxs"
msi=$out/keron-$version-x64.msi
rm -f "$msi"
# wixl takes the files' paths from the folder it runs in.
(cd "$stage" && WINDOWS_LANGUAGE=uk wixl --arch x64 -o "$msi" "$wxs")
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$out/_ForceCodepage.idt"
(cd "$out" && WINDOWS_LANGUAGE=uk msibuild "$msi" -i _ForceCodepage.idt)
rm -f "$out/_ForceCodepage.idt"
# Any text that the code page could not hold would have come out empty.
[ "$(msiinfo export "$msi" Shortcut | tail -1 | cut -f3)" = КЕРОН ] || {
  echo "The installer lost the shortcut's name" >&2
  exit 1
}
log "done: $(du -h "$msi" | cut -f1) $msi, $(du -h "$out/keron-$version-x64.zip" | cut -f1) $out/keron-$version-x64.zip"
