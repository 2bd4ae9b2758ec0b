#!/bin/sh
# The game for 64-bit Windows, cross-built with Debian's mingw-w64 into build-windows/:
#   tools/windows.sh         the libraries from Debian's source packages (cached in build-windows/deps/),
#                            korvel.exe and citymap.exe linked statically, the portable zip and the
#                            installer (build-windows/korvel-VERSION-win64.zip, ...-win64-setup.exe)
#   tools/windows.sh --test  that, then the cross-built unit tests and the scenario scripts under wine,
#                            every output compared with the native build's (tools/windows_compare.sh)
# KORVEL_WINDOWS_BUILD names the folder (default build-windows), KORVEL_BUILD the native build that
# --test compares with (default build).
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
test=0
case "${1:-}" in
"") ;;
--test) test=1 ;;
*) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac
out=$(realpath -m "${KORVEL_WINDOWS_BUILD:-build-windows}")
deps=$out/deps
prefix=$deps/prefix
jobs=$(nproc)
[ "$jobs" -le 4 ] || jobs=4
toolchain=$root/cmake/mingw-w64-x86_64.cmake
host=x86_64-w64-mingw32
for tool in $host-g++-posix $host-windres makensis zip dpkg-source; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (tools/setup.sh --tests)" >&2; exit 2; }
done
say() { printf '%s\n' "windows.sh: $*"; }

# --- The libraries, from Debian's source packages of the versions this machine's Debian ships. ---
# A sources folder of our own holds deb-src entries of the machine's own mirrors; the system's apt
# settings stay as they are.
apt_dir=$deps/apt
apt_options="-o Dir::Etc::SourceParts=$apt_dir/sources.list.d -o Dir::Etc::SourceList=/dev/null
  -o Dir::State::Lists=$apt_dir/lists -o Dir::Cache=$apt_dir/cache -o APT::Sandbox::User=root"
fetch_sources() {
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$deps/src"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -e "$f" ] && sed -n 's/^deb[[:space:]]/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
    done
    # shellcheck disable=SC2086  # the options are words
    apt-get $apt_options -q update >/dev/null
    # shellcheck disable=SC2086
    (cd "$deps/src" && apt-get $apt_options -q source --download-only "$@" >/dev/null)
}
# The unpacked source (Debian's patches applied) of a package, by its name.
unpacked() {
    dsc=$(ls "$deps/src/$1"_*.dsc | tail -n 1)
    dir=$deps/src/$1
    [ -d "$dir" ] || dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
    echo "$dir"
}
cmake_dep() {  # name source-dir cmake-options...
    name=$1 src=$2
    shift 2
    cmake -S "$src" -B "$deps/build/$name" -G "Unix Makefiles" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DKORVEL_WINDOWS_PREFIX="$prefix" \
        "$@" >"$deps/build/$name.log" 2>&1
    cmake --build "$deps/build/$name" -j "$jobs" >>"$deps/build/$name.log" 2>&1
    cmake --install "$deps/build/$name" >>"$deps/build/$name.log" 2>&1
}
build_deps() {
    packages="zlib libpng1.6 libsdl2 googletest sonic espeak-ng"
    stamp=$prefix/.built
    [ "$(cat "$stamp" 2>/dev/null)" = "$packages" ] && return 0
    say "the libraries from Debian's source packages ($packages)"
    rm -rf "$deps/build" "$prefix"
    mkdir -p "$deps/build" "$prefix/lib" "$prefix/include"
    for p in $packages; do
        # shellcheck disable=SC2086
        ls "$deps/src/$p"_*.dsc >/dev/null 2>&1 || { fetch_sources $packages; break; }
    done
    # zlib: its few sources compiled straight into libz.a (Debian's tarball lacks the win32/ folder
    # its own build files want).
    z=$(unpacked zlib)
    mkdir -p "$deps/build/zlib"
    for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
        inftrees trees uncompr zutil; do
        $host-gcc-posix -O2 -c "$z/$c.c" -o "$deps/build/zlib/$c.o"
    done
    $host-ar rcs "$prefix/lib/libz.a" "$deps/build/zlib/"*.o
    cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"
    cmake_dep libpng "$(unpacked libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
        -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
    cmake_dep sdl2 "$(unpacked libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    cmake_dep googletest "$(unpacked googletest)" -DBUILD_GMOCK=OFF -Dgtest_force_shared_crt=ON
    build_espeak
    echo "$packages" >"$stamp"
}
# espeak-ng (with sonic, as Debian builds it): its library's sources, as its Makefile.am lists them,
# compiled straight into libespeak-ng-1.dll (Debian's tarball has no configure), which the game loads
# when the voice starts. The voice data is Debian's espeak-ng-data of the same version.
build_espeak() {
    e=$(unpacked espeak-ng) sonic=$(unpacked sonic) b=$deps/build/espeak
    mkdir -p "$b" "$prefix/bin" "$prefix/include/espeak-ng"
    espeak_version=$(sed -n 's/^AC_INIT(\[eSpeak NG\], \[\([^]]*\)\].*/\1/p' "$e/configure.ac")
    printf '#define PACKAGE "espeak-ng"\n#define PACKAGE_VERSION "%s"\n#define VERSION "%s"\n#define HAVE_SONIC_H 1\n' \
        "$espeak_version" "$espeak_version" >"$b/config.h"
    cp "$sonic/sonic.h" "$b/"
    sources=$(sed -n '/^src_libespeak_ng_la_SOURCES = /,/^$/p' "$e/Makefile.am" | grep -o 'src/[^ \\]*\.c')
    # shellcheck disable=SC2016  # expanded by the shell xargs starts
    printf '%s\n' $sources src/libespeak-ng/klatt.c |
        E="$e" B="$b" CC="$host-gcc-posix" xargs -P "$jobs" -I{} sh -c '$CC -O2 -std=c99 -w -D_USE_MATH_DEFINES \
            -DLIBESPEAK_NG_EXPORT -DINCLUDE_KLATT -DPATH_ESPEAK_DATA=\"espeak-ng-data\" -I"$B" -I"$E/src/include" \
            -I"$E/src/include/compat" -I"$E/src/ucd-tools/src/include" -I"$E/src/libespeak-ng" \
            -c "$E/$1" -o "$B/$(echo "$1" | tr / _).o"' compile {}
    $host-gcc-posix -O2 -w -c "$sonic/sonic.c" -o "$b/sonic.o"
    $host-gcc-posix -shared -static-libgcc -o "$prefix/bin/libespeak-ng-1.dll" "$b/"*.o -lm
    cp "$e/src/include/espeak-ng/"*.h "$prefix/include/espeak-ng/"
    # shellcheck disable=SC2016  # the variables are pkg-config's
    printf 'prefix=%s\nincludedir=${prefix}/include\n\nName: espeak-ng\nDescription: speech synthesizer\nVersion: %s\nCflags: -I${includedir}\nLibs:\n' \
        "$prefix" "$espeak_version" >"$prefix/lib/pkgconfig/espeak-ng.pc"
}
# The voice data of the languages the game speaks, from Debian's espeak-ng-data of the same version.
speech_data=/usr/lib/x86_64-linux-gnu/espeak-ng-data
copy_speech() {  # FOLDER: the DLL and the data beside the programs there
    cp "$prefix/bin/libespeak-ng-1.dll" "$1/"
    rm -rf "$1/espeak-ng-data"
    mkdir -p "$1/espeak-ng-data"
    for f in phondata phondata-manifest phonindex phontab intonations cs_dict en_dict lang voices; do
        cp -r "$speech_data/$f" "$1/espeak-ng-data/"
    done
}

# --- The programs. The build's own tools (the sound set, the icon) run under wine. ---
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
export WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv=d"
start_wine() {
    [ -d "$WINEPREFIX/drive_c" ] || { say "a wine prefix in $WINEPREFIX"; "$wine" wineboot -i >/dev/null 2>&1; }
}
build_programs() {
    say "korvel.exe and citymap.exe"
    cmake -S "$root" -B "$out/game" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DKORVEL_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DKORVEL_WEB=OFF >"$out/game.log" 2>&1 || { cat "$out/game.log"; exit 1; }
    targets="korvel citymap sounds"
    [ "$test" -eq 0 ] || targets="$targets unit_tests"
    # shellcheck disable=SC2086  # one word a target
    cmake --build "$out/game" -j "$jobs" --target $targets
    copy_speech "$out/game"
}

# --- The portable zip and the installer. ---
version=$(sed -n 's/^project(korvel VERSION \([^ ]*\) .*/\1/p' "$root/CMakeLists.txt")
package() {
    say "the zip and the installer"
    stage=$out/korvel-$version-win64
    rm -rf "$stage"
    mkdir -p "$stage/sounds"
    for program in korvel citymap; do
        $host-strip -o "$stage/$program.exe" "$out/game/$program.exe"
    done
    cp "$out/game/sounds/"* "$stage/sounds/"
    copy_speech "$stage"
    cp "$root/LICENSE" "$stage/LICENSE.txt"
    cp "$root/data/windows/README.txt" "$stage/README.txt"
    # The libraries in the programs and beside them, each with its licence and the Debian source
    # package it was built from (espeak-ng's GPL asks for the way to its source).
    mkdir -p "$stage/licences"
    for p in zlib libpng1.6 libsdl2 sonic espeak-ng; do
        dsc=$(ls "$deps/src/$p"_*.dsc | tail -n 1)
        { printf 'Built from the Debian source package %s.\n\n' "$(basename "$dsc" .dsc)"
          cat "$deps/src/$p/debian/copyright"; } >"$stage/licences/$p.txt"
    done
    rm -f "$out/korvel-$version-win64.zip"
    (cd "$stage" && zip -qr -X "$out/korvel-$version-win64.zip" .)
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/korvel-$version-win64-setup.exe" \
        "$root/data/windows/installer.nsi" >"$out/installer.log" || { cat "$out/installer.log"; exit 1; }
    say "$out/korvel-$version-win64.zip, $out/korvel-$version-win64-setup.exe"
}

# --- clang-tidy with the checked-in .clang-tidy over the Windows sources (the suite's static_analysis
# sees the native build's alone), with mingw's C++ headers and clang's own intrinsics. ---
tidy_windows() {
    tidy=$(command -v clang-tidy-14 || command -v clang-tidy) || { say "clang-tidy not found: skipped"; return 0; }
    say "clang-tidy over the Windows sources"
    headers=$(echo | $host-g++-posix -E -x c++ - -v 2>&1 | sed -n '/search starts here/,/End of search/p' |
        grep '^ /' | grep -v 'posix/include$\|include-fixed' | sed 's/^ /--extra-arg=-isystem/')
    # shellcheck disable=SC2086  # one argument a word
    (cd "$root" && ls src/platform/*_windows.cpp src/platform/*/*_windows.cpp src/platform/windows_text.cpp |
        xargs -P "$jobs" -n 1 "$tidy" -p "$out/game" --quiet --extra-arg=--target=$host $headers) \
        >"$out/tidy.log" 2>&1 || true  # the findings below tell
    if grep -q ': \(warning\|error\): ' "$out/tidy.log"; then
        grep -A3 ': \(warning\|error\): ' "$out/tidy.log"
        exit 1
    fi
}

# --- Under wine: the unit tests, and the scenario scripts against the native build's outputs. ---
run_tests() {
    native=$(realpath -m "${KORVEL_BUILD:-build}")
    if [ ! -x "$native/korvel" ] || [ ! -x "$native/citymap" ]; then
        say "the native build to compare with ($native)"
        cmake -S "$root" -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    cmake --build "$native" -j "$jobs" --target korvel citymap sounds >/dev/null
    say "the unit tests under wine"
    (cd "$out/game/tests" && "$wine" ./unit_tests.exe --gtest_brief=1 >"$out/unit_tests.log" 2>&1) ||
        { cat "$out/unit_tests.log"; exit 1; }
    grep '^\[  PASSED\|^\[  FAILED\|^\[==========\]' "$out/unit_tests.log"
    say "the scenario scripts under wine against the native build"
    "$root/tools/windows_compare.sh" "$native" "$out/game" "$out/compare"
    say "what the Windows game alone does"
    "$root/tools/windows_only.sh" "$out/game" "$native" "$out/windows-only"
    say "a window under wine on Xvfb"
    "$root/tools/windows_window.sh" "$out/game/korvel.exe" "$native/korvel" || [ $? -eq 77 ]
    installed_run
}
# The installer, silent, into a folder of the wine prefix; the installed game plays the winning walk,
# the dialogs and the speech to the native build's files and exit codes; the uninstaller leaves
# nothing behind.
installed_case() {  # NAME ARGUMENTS...: the comparison's case NAME played by the installed game
    name=$1
    shift
    native_run=$out/compare/$name/native run=$out/compare/installed-$name
    rm -rf "$run"
    mkdir -p "$run"
    cp "$native_run/test.script" "$run/"
    (cd "$run" && "$wine" "$target/korvel.exe" --script=test.script --transcript=transcript.txt "$@" \
        >stdout.txt 2>stderr.txt; echo "$?" >exit-code.txt) || true
    for f in $(cd "$native_run" && ls -A | grep -v '^\.korvel\.lock$' | grep -v -x -F "$(ls "$out/game/sounds")"); do
        cmp "$native_run/$f" "$run/$f" || { echo "the installed game's $name: $f differs" >&2; exit 1; }
    done
}
installed_run() {
    say "the installer under wine: the installed game plays the comparison's scripts"
    target=$WINEPREFIX/drive_c/korvel-installed
    rm -rf "$target"
    "$wine" "$out/korvel-$version-win64-setup.exe" /S '/D=C:\korvel-installed'
    [ -x "$target/korvel.exe" ] && [ -f "$target/sounds/uvod.voc" ] && [ -x "$target/uninstall.exe" ] &&
        [ -f "$target/libespeak-ng-1.dll" ] && [ -f "$target/espeak-ng-data/cs_dict" ] ||
        { echo "the installer did not install the game" >&2; exit 1; }
    # It plays, saves, loads, prints and speaks as the native game does: the same scripts as the
    # comparison, every file they leave the native one's (the sound set is the installed one here).
    installed_case winning_walk /B
    installed_case dialogs /B --printer=trasa.txt
    installed_case speech /B --speech --speech-wav=speech.wav
    "$wine" "$target/uninstall.exe" /S
    # The uninstaller copies itself away and removes the folder from there, a moment later.
    for _ in 1 2 3 4 5 6 7 8 9 10; do [ -e "$target" ] || break; sleep 1; done
    [ ! -e "$target" ] || { echo "the uninstaller left $target behind" >&2; ls -R "$target" >&2; exit 1; }
    say "installed; the winning walk, the dialogs and the speech as the native game; uninstalled"
}

build_deps
start_wine
build_programs
package
[ "$test" -eq 0 ] || { tidy_windows; run_tests; }
