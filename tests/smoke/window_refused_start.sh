#!/bin/sh
# A start refused before the game runs, in a real window under Xvfb: started from a menu, nobody reads
# standard error, so a game folder that cannot be made is said in a window held as the fatal report
# is, and the window of a start refused for a held folder ends on SIGTERM as a game window does (with
# its message box's child, where the display has message boxes: XVFB_FONT_PATH naming the X core
# fonts gives it some).
set -u
bin=${1:?path of korvel}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# children_left PIDS: those of PIDS still running (a dead child left to its reaper does not count).
children_left() {
    for k in "$@"; do
        state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$k/status" 2>/dev/null)
        case "$state" in '' | Z | X) ;; *) echo "$k" ;; esac
    done
}

# The menu's command with a data folder that is a file: the game's folder cannot be made in it.
mkdir h && echo x >h/f
HOME=$work_dir/h XDG_DATA_HOME=$work_dir/h/f "$bin" --scale=1 --dir=xdg >out.txt 2>err.txt &
game_pid=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1)
[ -n "$win" ] || { echo "a folder that cannot be made showed no window"; cat err.txt; exit 1; }
sleep 1
kill -0 "$game_pid" 2>/dev/null || { echo "the window did not hold the report"; cat err.txt; exit 1; }
grep -q "cannot use the game's folder $work_dir/h/f/korvel: Not a directory" err.txt ||
    { echo "standard error:"; cat err.txt; exit 1; }
box=$(pgrep -P "$game_pid")
if [ -n "$box" ]; then
    kill -TERM "$game_pid"
    ended_within 20 || { echo "SIGTERM did not end the report's message box"; exit 1; }
else
    xdotool key --window "$win" Return
    ended_within 50 || { echo "a key did not end the held report"; exit 1; }
    [ "$code" -eq 2 ] || { echo "exit code $code, not 2"; exit 1; }
fi
[ ! -e h/f/korvel ] || { echo "something was made in the file"; exit 1; }

# A second start on a held folder: its window ends on SIGTERM.
mkdir g
"$bin" --scale=1 --dir=g /B >out1.txt 2>err1.txt &
first=$!
timeout 10 xdotool search --sync --onlyvisible --pid "$first" >/dev/null || { echo "no first window"; exit 1; }
"$bin" --scale=1 --dir=g /B >out2.txt 2>err2.txt &
game_pid=$!
timeout 10 xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null ||
    { echo "the refused start showed no window"; cat err2.txt; exit 1; }
sleep 1
kill -0 "$game_pid" 2>/dev/null || { echo "the refused start did not hold its message"; exit 1; }
box=$(pgrep -P "$game_pid")
kill -TERM "$game_pid"
ended_within 20 || { echo "SIGTERM did not end the window of a refused start"; exit 1; }
sleep 0.5
[ -z "$(children_left $box)" ] || { echo "the message box outlived its program: $box"; exit 1; }
grep -q "already running in the folder $work_dir/g" err2.txt || { echo "no word of the folder"; cat err2.txt; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first game ended"; exit 1; }
kill "$first"
echo "ok"
