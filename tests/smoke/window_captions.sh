#!/bin/sh
# --captions in a real window (under Xvfb, keys pressed with xdotool): the window is a strip taller than
# the picture, the picture above it is the screen as an F12 shot saves it (640x480, unchanged), a beep
# shows its caption in the strip in light letters, and the strip is black again a few seconds on.
# Skipped where Xvfb or xdotool is missing.
set -u
bin=$(cd "$(dirname "${1:?path of korvel}")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"  # SDL's and X's own at exit
"$bin" --scale=1 --captions --dir=game --transcript=t.txt /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" Return
wait_for t.txt "mode graphics" 10 || { echo "graphics did not start"; cat err.txt; exit 1; }
sleep 1
xdotool key --window "$win" F12
wait_for out.txt "Screenshot saved" 5 || { echo "F12 saved nothing"; cat out.txt err.txt; exit 1; }
shot=$(sed -n 's/^Screenshot saved: //p' out.txt)
xwd -silent -id "$win" >before.xwd
xdotool key --window "$win" F4  # a function key's click: a beep
wait_for t.txt '^caption "\[pípnutí\]"' 5 || { echo "no caption in the transcript"; cat t.txt; exit 1; }
sleep 0.5
xwd -silent -id "$win" >beep.xwd
xdotool key --window "$win" n
sleep 5
xwd -silent -id "$win" >after.xwd
kill "$game_pid" 2>/dev/null
python3 - "$here/../support" "$shot" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from images import PALETTE, read_palette_png, read_xwd

fail = False
def check(ok, what):
    global fail
    if not ok:
        print("FAIL: " + what)
        fail = True

w, h, at = read_xwd("before.xwd")
check((w, h) == (640, 504), "the window is %dx%d, not 640x480 and a 24-row strip" % (w, h))
sw, sh, shot = read_palette_png(sys.argv[2])
check((sw, sh) == (640, 480), "the shot is %dx%d" % (sw, sh))
differ = sum(at(x, y) != PALETTE[shot[y * 640 + x]] for y in range(0, 480, 2) for x in range(0, 640, 2))
check(differ == 0, "%d sampled pixels of the picture differ from the shot" % differ)

def strip_light(path):
    w, h, at = read_xwd(path)
    return sum(at(x, y) == (255, 255, 255) for y in range(480, min(h, 504)) for x in range(w))
before, beep, after = strip_light("before.xwd"), strip_light("beep.xwd"), strip_light("after.xwd")
print("white pixels in the strip: before %d, at the beep %d, five seconds on %d" % (before, beep, after))
check(before == 0, "the strip showed something before any sound")
check(beep > 200, "the beep's caption is not in the strip")
check(after == 0, "the caption stayed in the strip")
sys.exit(1 if fail else 0)
PY
status=$?
[ $status -eq 0 ] && echo "window captions test passed"
exit $status
