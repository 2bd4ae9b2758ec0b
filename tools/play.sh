#!/bin/sh
# Builds the game and starts it with the player's folder, ${XDG_DATA_HOME:-~/.local/share}/korvel, as
# the game's folder (never the checkout): saves, korvel.cfg and screenshots go there. A folder without sound files of its own gets the
# generated sound set; a player's own files there are left as they are. Every argument is passed on
# (for example /M /B).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j "$(nproc)" --target korvel citymap sounds >/dev/null
folder=${XDG_DATA_HOME:-$HOME/.local/share}/korvel
mkdir -p "$folder"
sounds="uvod.voc silnice.wav wenby.wav kasel.wav ptaci.wav ding.wav trh.snd vystrel.snd vybuch.snd"
own=0
for f in $sounds; do [ -e "$folder/$f" ] && own=1; done
if [ "$own" = 0 ]; then
    for f in $sounds; do cp "$here/build/sounds/$f" "$folder/$f"; done
fi
exec "$here/build/korvel" --dir="$folder" "$@"
