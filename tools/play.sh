#!/bin/sh
# Builds the game and starts it with the player's folder, ${XDG_DATA_HOME:-~/.local/share}/korvel, as
# the game's folder (never the checkout): saves, korvel.cfg and screenshots go there. A relative
# XDG_DATA_HOME is ignored, as the game ignores it. A folder without sound files of its own gets the
# generated sound set; a player's own files there are left as they are. Every argument is passed on
# (for example /M /B). The first build shows its progress; later ones are quiet unless they fail.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
if [ -x "$build/korvel" ]; then
    out=/dev/null
else
    echo "Building korvel in $build (the first time takes a minute or so)..."
    out=/dev/stdout
fi
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$out"
cmake --build "$build" -j "$(nproc)" --target korvel citymap sounds >"$out"
case ${XDG_DATA_HOME:-} in
/*) data=$XDG_DATA_HOME ;;
*) data=$HOME/.local/share ;;
esac
folder=$data/korvel
mkdir -p "$folder"
sounds="uvod.voc silnice.wav wenby.wav kasel.wav ptaci.wav ding.wav trh.snd vystrel.snd vybuch.snd"
own=0
for f in $sounds; do [ -e "$folder/$f" ] && own=1; done
if [ "$own" = 0 ]; then
    for f in $sounds; do cp "$build/sounds/$f" "$folder/$f"; done
fi
exec "$build/korvel" --dir="$folder" "$@"
