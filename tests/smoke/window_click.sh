#!/bin/sh
# Mouse clicks in a real window under Xvfb with /M: an instant press and release (xdotool click, no
# delay between them) on an arrow moves the player, also in a window resized so the picture is offset
# and scaled, where the pointer's window position is mapped back to the picture's pixels.
set -u
bin=$(cd "$(dirname "${1:?path of korvel}")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
printf 'key Enter\nshot ref.png\n' >ref.script
"$bin" --script=ref.script /B >/dev/null 2>&1 || { echo "no headless reference shot"; exit 1; }
"$bin" --scale=1 --transcript=t.txt /M /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
xdotool key --window "$win" Return
wait_for t.txt '"16,5,1"' 10 || { echo "the main screen was not drawn"; exit 1; }
xdotool windowmove --sync "$win" 0 0

# click STEP X Y PLACE: a click at window position (X, Y) that walks to PLACE, drawn once more
click() {
    after t.txt "\"$4\"" xdotool mousemove --window "$win" "$2" "$3" click 1 ||
        { echo "$1: the click did not move the player"; od -c korvel.cfg; exit 1; }
}
click "north arrow" 570 402 16,4,1
click "south arrow" 570 440 16,5,1
# A click is mapped through the picture last shown: each is sent once the resized window shows it.
xdotool windowsize --sync "$win" 1000 700  # the picture at (180, 110), scale 1
shown_as --placed ref.png || exit 1
click "south arrow, offset picture" 750 550 16,6,1
xdotool windowsize --sync "$win" 1280 1000  # the picture at (0, 20), scale 2
shown_as --placed ref.png || exit 1
click "north arrow, scaled picture" 1140 824 16,5,1
expected=$(printf '16 5 1\r\n16 4 1\r\n16 5 1\r\n16 6 1\r\n16 5 1\r\n')
[ "$(cat korvel.cfg)" = "$expected" ] || { echo "unexpected move log"; od -c korvel.cfg; exit 1; }
echo "window click test passed"
