#!/bin/sh
# The real input and display path: korvel in a window under Xvfb, a key typed into it with xdotool, and
# graphics mode found both on a capture of the window and in the transcript.
set -u
bin=${1:?path of korvel}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
"$bin" --scale=1 --transcript=t.txt /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" Return
wait_for t.txt "mode graphics" 10 || { echo "no graphics mode in the transcript"; cat t.txt; exit 1; }
wait_for t.txt '"16,5,1"' 10 || { echo "the main screen was not drawn"; exit 1; }
# A capture in graphics mode is mostly the blue of the panels (0, 0, 170), once the window shows it.
blue_share() {
    xwd -silent -id "$win" >window.xwd || { echo "no capture"; return 1; }
    python3 - "$here/../support" window.xwd <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
from images import read_xwd
width, height, at = read_xwd(sys.argv[2])
points = [(x, y) for y in range(0, height, 4) for x in range(0, width, 4)]
blue = sum(1 for x, y in points if at(x, y) == (0, 0, 170))
print("blue share of the capture: %.2f" % (blue / max(len(points), 1)))
sys.exit(0 if blue > len(points) * 0.3 else 1)
PY
}
n=0
until blue_share >share.txt; do
    n=$((n + 1)); [ $n -gt 50 ] && { cat share.txt; exit 1; }
    sleep 0.1
done
cat share.txt
# Without a graphics card the picture goes through the window's shared memory: no OpenGL is loaded
# unless SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION asks for it.
if [ ! -e /dev/dri ] && [ -z "${SDL_RENDER_DRIVER:-}${SDL_FRAMEBUFFER_ACCELERATION:-}" ] &&
    grep -q -E 'libGL|libEGL|libLLVM|swrast' "/proc/$game_pid/maps"; then
    echo "the window loaded OpenGL without a graphics card"
    exit 1
fi
after t.txt 'Ano / Ne' xdotool key --window "$win" F10 || exit 1
xdotool key --window "$win" a
ended_within 50 || { echo "the quit did not end the game"; exit 1; }
[ "$code" -eq 1 ] || { echo "exit code $code after a confirmed quit"; exit 1; }
[ ! -e korvel.cfg ] || { echo "korvel.cfg left after the quit"; exit 1; }
echo "window smoke test passed"
