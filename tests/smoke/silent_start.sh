#!/bin/sh
# Without a usable sound device: the window comes up without touching the audio libraries, the sound
# check after the intro finds no device, and standard error holds one line of ours and none of theirs.
set -u
bin=${1:?path of korvel}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
export SDL_AUDIODRIVER=alsa AUDIODEV=hw:99  # a card that is not there; the library complains about it
# In a sanitizer build the desktop libraries under SDL (D-Bus, X11) report leaks of their own at exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cd "$work_dir"
"$bin" --scale=1 --transcript=t.txt /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
# Standard error is written at once: a complaint at start-up would be there before the intro.
[ ! -s err.txt ] || { echo "standard error before the sound check:"; cat err.txt; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" Return
wait_for t.txt '"16,5,1"' 10 || { echo "the main screen was not drawn"; cat err.txt; exit 1; }
kill -TERM "$game_pid"  # the window is closed from outside
wait "$game_pid"; code=$?
game_pid=""
[ "$code" -eq 0 ] || { echo "exit code $code after a close"; exit 1; }
lines=$(wc -l <err.txt)
if [ "$lines" -ne 1 ] || ! grep -q "without sound" err.txt; then
    echo "standard error is not the one line saying the game is silent:"
    cat err.txt
    exit 1
fi
echo "silent start test passed"
