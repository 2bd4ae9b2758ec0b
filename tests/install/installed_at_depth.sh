#!/bin/sh
# The way from the programs to the sound set follows the install layout: configured with the programs
# four folders below the prefix (lib/games/korvel/bin) instead of one (games), the build gives the sound
# folder's file the way up from there, and such a korvel, laid out as an install of that layout, plays
# the set from <prefix>/share/korvel/sounds.
# Usage: installed_at_depth.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
deep=lib/games/korvel/bin

cmake -S "$source" -B "$root/build" -DKORVEL_WEB=OFF -DKORVEL_INSTALL_GAMESDIR=$deep \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$root/configure.log" 2>&1 ||
    { cat "$root/configure.log"; echo "configure failed"; exit 1; }
# What reaches the compiler for the file that uses it: four folders up from the programs' folder.
grep 'sound/sound_folder.cpp' "$root/build/compile_commands.json" | grep '"command"' |
    grep -Eq 'KORVEL_SOUNDS_FROM_PROGRAM=[\\"]+\.\./\.\./\.\./\.\./share/korvel/sounds[\\"]+ ' ||
    { echo "the sound folder's file is not given the way from $deep"; exit 1; }
cmake --build "$root/build" --target korvel -j4 >"$root/build.log" 2>&1 ||
    { tail -20 "$root/build.log"; echo "build failed"; exit 1; }

prefix="$root/dest/usr"
mkdir -p "$prefix/$deep" "$prefix/share/korvel/sounds"
cp "$root/build/korvel" "$prefix/$deep/"
cp "$build"/sounds/* "$prefix/share/korvel/sounds/"

# The ranch front, loaded from a saved position: its birdsong is heard on arrival.
run="$root/run"
mkdir "$run"
printf ' 6 5 1\r\n' >"$run/ranch"
printf 'key Enter\nkey F3\nkey a\ntype ranch\nkey Enter\n' >"$run/walk"
(cd "$run" && "$prefix/$deep/korvel" --script=walk --transcript=t.txt /B >/dev/null 2>&1)
got=$(grep '^cue ' "$run/t.txt")
[ "$got" = "cue ptaci.wav" ] || { echo "installed at $deep: '$got'"; exit 1; }
