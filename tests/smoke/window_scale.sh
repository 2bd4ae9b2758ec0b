#!/bin/sh
# The window's size under Xvfb (1280x1024): a --scale the desktop cannot hold is lowered to the largest
# factor that fits, with one line saying so, and the window asks never to be made smaller than the
# 640x480 picture.
set -u
bin=$(cd "$(dirname "${1:?path of citymap}")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
command -v xprop >/dev/null 2>&1 || { echo "xprop is not installed: skipped"; exit 77; }
cd "$work_dir"
"$bin" --scale 4 >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
size=$(xwininfo -id "$win" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[ "$size" = 1280x960 ] || { echo "--scale 4 on a 1280x1024 desktop made a $size window"; exit 1; }
grep -q -- '--scale=4 does not fit the desktop (1280x1024): the window is 2 times 640x480' err.txt ||
    { echo "no notice of the lowered scale:"; cat err.txt; exit 1; }
xprop -id "$win" WM_NORMAL_HINTS | grep -q 'minimum size: 640 by 480' ||
    { echo "no minimum size of 640x480:"; xprop -id "$win" WM_NORMAL_HINTS; exit 1; }
echo "window scale test passed"
