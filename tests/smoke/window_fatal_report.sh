#!/bin/sh
# A fatal file error in a real window under Xvfb: the game started from a menu has nobody reading its
# output, so the window holds the report until a key, and only then does the program end with the
# error number. A second game on the same folder is refused at once with its own exit code.
set -u
bin=${1:?path of korvel}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
command -v xwd >/dev/null 2>&1 || { echo "xwd is not installed: skipped"; exit 77; }

# grey_pixels WINDOW: how many pixels of the window show the text screen's grey (colour 7).
grey_pixels() {
    xwd -id "$1" -silent | /usr/bin/python3 -c '
import struct, sys
d = sys.stdin.buffer.read()
f = struct.unpack(">25I", d[:100])
size, bpp, line, ncolors, w, h = f[0], f[11], f[12], f[19], f[4], f[5]
msb = f[7] == 1
px = d[size + ncolors * 12:]
n = 0
for y in range(h):
    row = px[y * line:y * line + w * 4]
    for x in range(0, len(row), 4):
        v = int.from_bytes(row[x:x + 4], "big" if msb else "little") & 0xFFFFFF
        n += v == 0xAAAAAA
print(n)'
}

# grey_over WINDOW MIN: waits up to 5 s until the window shows more than MIN grey pixels (a loaded
# machine may draw late); the last count in $grey.
grey_over() {
    n=0
    until grey=$(grey_pixels "$1") && [ "$grey" -gt "$2" ]; do
        n=$((n + 1)); [ $n -gt 50 ] && return 1
        sleep 0.1
    done
}

# A folder the game cannot write in: read-only, or (for root, whom no mode stops) with a folder where
# the move log should be.
mkdir game
if [ "$(id -u)" -eq 0 ]; then
    mkdir game/korvel.cfg
    want=21
else
    chmod 555 game
    want=13
fi
"$bin" --scale=1 --dir=game /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
sleep 1  # the text intro waits for a key
before=$(grey_pixels "$win")
xdotool key --window "$win" Return
wait_for err.txt "Fatal I/O error $want" 10 || { echo "no fatal report"; cat err.txt; exit 1; }
sleep 1
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended without holding its report"; exit 1; }
# The report's lines (the full path among them) are drawn on the held screen.
grey_over "$win" $((before + 2000)) || { echo "the report is not on the screen ($before, then $grey)"; exit 1; }
xdotool key --window "$win" space
n=0
while kill -0 "$game_pid" 2>/dev/null; do
    n=$((n + 1)); [ $n -gt 50 ] && { echo "a key did not end the held report"; exit 1; }
    sleep 0.1
done
wait "$game_pid"; code=$?
game_pid=""
[ "$code" -eq "$want" ] || { echo "exit code $code, not $want"; exit 1; }
chmod 755 game

# Two games on one folder: the second one is refused at once and touches nothing of the first's.
rm -rf game2 && mkdir game2
"$bin" --scale=1 --dir=game2 /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
xdotool key --window "$win" Return
n=0
until [ -s game2/korvel.cfg ]; do
    n=$((n + 1)); [ $n -gt 100 ] && { echo "the first game wrote no move log"; exit 1; }
    sleep 0.1
done
log=$(od -c game2/korvel.cfg)
"$bin" --scale=1 --dir=game2 /B >out2.txt 2>err2.txt &
second=$!
# It says so in a window too, held until a key: a message box, or its text screen.
w2=$(timeout 10 xdotool search --sync --onlyvisible --pid "$second" | head -n 1)
[ -n "$w2" ] || { echo "the second start showed no window"; cat err2.txt; exit 1; }
sleep 0.5
kill -0 "$second" 2>/dev/null || { echo "the second start did not hold its message"; exit 1; }
grey_over "$w2" 2000 || { echo "the second start's window shows no message"; exit 1; }
xdotool key --window "$w2" Return
wait "$second"; code=$?
[ "$code" -eq 75 ] || { echo "a second game on the folder: exit code $code"; cat err2.txt; exit 1; }
grep -q "already running in the folder $work_dir/game2" err2.txt || { echo "no word of the folder"; cat err2.txt; exit 1; }
[ "$(od -c game2/korvel.cfg)" = "$log" ] || { echo "the second start touched the first game's log"; exit 1; }
kill -0 "$game_pid" 2>/dev/null || { echo "the first game ended"; exit 1; }
echo "ok"
