#!/bin/sh
# The picture in a real window under Xvfb (no window manager, so a fullscreen request is never carried
# out): after Alt+Enter, after it again, and after resizes, a capture of the window shows the whole
# picture scaled by a whole factor and centred, exactly as the headless shot of the same screen.
set -u
bin=$(cd "$(dirname "${1:?path of citymap}")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
printf 'key Enter\nshot ref.png\n' >ref.script
"$bin" --script=ref.script >/dev/null 2>&1 || { echo "no headless reference shot"; exit 1; }
"$bin" --scale=1 --transcript=t.txt >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
xdotool key --window "$win" Return
wait_for t.txt "mode graphics" 10 || { echo "no graphics mode in the transcript"; exit 1; }
transcript=t.txt

# check STEP: once the program has taken every input sent before (the screenshot of an F12 sent after
# them is named in the transcript), the window's capture against the reference, taken until it agrees
# (for up to 5 s: the picture is presented after the input is taken)
check() {
    after "$transcript" '^shot ' xdotool key --window "$win" F12 || exit 1
    printf '%s: ' "$1"
    shown_as ref.png || exit 1
}
check "before Alt+Enter"
xdotool key --window "$win" alt+Return
check "after Alt+Enter"
xdotool key --window "$win" alt+Return
check "after Alt+Enter again"
xdotool windowmove --sync "$win" 0 0  # a capture holds only what lies on the screen
xdotool windowsize --sync "$win" 1000 700
check "resized to 1000x700"
xdotool windowsize --sync "$win" 1280 1000
check "resized to 1280x1000"
kill "$game_pid"; wait "$game_pid" 2>/dev/null
transcript=t2.txt

# Started fullscreen: the window keeps its size here too.
"$bin" --fullscreen --transcript=t2.txt >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no fullscreen window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
xdotool key --window "$win" Return
wait_for t2.txt "mode graphics" 10 || { echo "no graphics mode in the transcript"; exit 1; }
check "started with --fullscreen"
echo "window layout test passed"
