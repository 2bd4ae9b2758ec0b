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
sleep 0.5
# Without a graphics card the picture goes through the window's shared memory: no OpenGL is loaded
# unless SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION asks for it.
if [ ! -e /dev/dri ] && [ -z "${SDL_RENDER_DRIVER:-}${SDL_FRAMEBUFFER_ACCELERATION:-}" ] &&
    grep -q -E 'libGL|libEGL|libLLVM|swrast' "/proc/$game_pid/maps"; then
    echo "the window loaded OpenGL without a graphics card"
    exit 1
fi
xwd -silent -id "$win" >window.xwd || { echo "no capture"; exit 1; }
# A capture in graphics mode is mostly the blue of the panels (0, 0, 170).
python3 - window.xwd <<'PY' || exit 1
import struct, sys
data = open(sys.argv[1], "rb").read()
h = struct.unpack(">25I", data[:100])
header_size, width, height, bpp, bpl, ncolors = h[0], h[4], h[5], h[11], h[12], h[19]
pixels = data[header_size + 12 * ncolors:]
blue = 0
for y in range(0, height, 4):
    row = pixels[y * bpl:(y + 1) * bpl]
    for x in range(0, width, 4):
        p = row[x * bpp // 8:(x * bpp // 8) + 4]
        if len(p) == 4 and struct.unpack("<I", p)[0] & 0xFFFFFF == 0x0000AA:
            blue += 1
total = (height // 4) * (width // 4)
print("blue share of the capture: %.2f" % (blue / max(total, 1)))
sys.exit(0 if blue > total * 0.3 else 1)
PY
xdotool key --window "$win" F10
sleep 0.3
xdotool key --window "$win" a
n=0
while kill -0 "$game_pid" 2>/dev/null; do
    n=$((n + 1)); [ $n -gt 50 ] && { echo "the quit did not end the game"; exit 1; }
    sleep 0.1
done
wait "$game_pid"; code=$?
game_pid=""
[ "$code" -eq 1 ] || { echo "exit code $code after a confirmed quit"; exit 1; }
[ ! -e korvel.cfg ] || { echo "korvel.cfg left after the quit"; exit 1; }
echo "window smoke test passed"
