#!/bin/sh
# F12 in a real window (under Xvfb, pressed with xdotool): never the game's key (at the intro, where any
# other key starts graphics, nothing happens), the screen saved into the game's folder, named on
# standard output, in the transcript and for two seconds in the window title.
set -u
bin=$(cd "$(dirname "${1:?path of korvel}")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
"$bin" --scale=1 --dir=game --transcript=t.txt /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" F12
wait_for out.txt "Screenshot saved" 5 || { echo "F12 saved nothing"; cat out.txt err.txt; exit 1; }
title=$(xdotool getwindowname "$win")
path=$(sed -n 's/^Screenshot saved: //p' out.txt)
name=$(basename "$path")
fail=0
case "$path" in
"$work_dir"/game/korvel-[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9][0-9][0-9].png) ;;
*) echo "the screenshot went to $path"; fail=1 ;;
esac
# The PNG header: 640 x 480, bit depth 8, colour type 3 (palette).
ihdr=$(od -An -tx1 -j16 -N10 "$path" | tr -d ' \n')
[ "$ihdr" = "00000280000001e00803" ] || { echo "not a 640x480 palette PNG: $ihdr"; fail=1; }
grep -qx "shot $name" t.txt || { echo "no shot line in the transcript"; fail=1; }
# Made at a temporary name and renamed whole: nothing of it is left beside the shot.
for left in game/.korvel-*.tmp; do [ -e "$left" ] && { echo "left behind: $left"; fail=1; }; done
case "$title" in
"Korvel - screenshot saved: $path") ;;  # the folder too: the game's is often a hidden one
*) echo "window title: $title"; fail=1 ;;
esac
# The title goes back after two seconds; by then F12 would long have reached the game, had it gone on.
n=0
until [ "$(xdotool getwindowname "$win")" = "Korvel" ]; do
    n=$((n + 1)); [ $n -gt 50 ] && { echo "the title after five seconds: $(xdotool getwindowname "$win")"; fail=1; break; }
    sleep 0.1
done
grep -q "mode graphics" t.txt && { echo "F12 reached the game: graphics started"; fail=1; }
xdotool key --window "$win" Return
wait_for t.txt "mode graphics" 10 || { echo "the next key did not start graphics"; fail=1; }
[ $fail -eq 0 ] && echo "window screenshot test passed"
exit $fail
