#!/bin/sh
# A window run recorded with --record replays headless to the same end: korvel under Xvfb, typed into
# and clicked with xdotool (keys, a mouse click with /M, a save, a load, a proverb hint drawn by the
# clock, a screenshot), closed; then its record run with --script and the clock and parameters its
# header names. The move log, the saved position, the screenshot and every text line must agree.
set -u
bin=$(cd "$(dirname "${1:?path of korvel}")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
mkdir "$work_dir/window" "$work_dir/replay"
cd "$work_dir/window"
# In a sanitizer build the desktop's libraries (D-Bus) leave allocations at exit that would turn the
# window run's exit code 0 into 1; the replay checks the game's own memory.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$bin" --scale=1 --record=../run.txt --transcript=../window.txt /M /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
# step TEXT XDOTOOL-ARGS...: one input, then the text it draws in the transcript (each is answered
# before the next is sent)
step() {
    text=$1
    shift
    after ../window.txt "$text" xdotool "$@" || exit 1
}
step '"16,5,1"' key --window "$win" Return
step '"16,6,1"' key --window "$win" Down
xdotool mousemove --window "$win" 570 400
step '"16,5,1"' click 1
step 'Ano / Ne' key --window "$win" F2
step 'Zadej jméno' key --window "$win" a
step '"s1"' type --window "$win" s1
xdotool key --window "$win" Return
wait_for s1 . 5 || { echo "the save was not written"; exit 1; }
xdotool key --window "$win" Right  # a wall: nothing is drawn
step '"16,6,1"' key --window "$win" Down
step 'Ano / Ne' key --window "$win" F3
step 'Zadej jméno' key --window "$win" a
step '"s1"' type --window "$win" s1
step '"16,5,1"' key --window "$win" Return
step 'Čekám na stisk' key --window "$win" F1
step '"16,5,1"' key --window "$win" x
xdotool key --window "$win" F12
wait_for out.txt "Screenshot saved" 5 || { echo "F12 saved no screenshot"; cat out.txt; exit 1; }
kill -TERM "$game_pid"  # as the window's close
wait "$game_pid"; code=$?
game_pid=""
[ "$code" -eq 0 ] || { echo "the window run ended with $code"; cat err.txt; exit 1; }

header=$(sed -n 's/^# korvel \(--clock=.*\)$/\1/p' ../run.txt)
[ -n "$header" ] || { echo "the record names no clock"; head -5 ../run.txt; exit 1; }
grep -q '^click 570 400$' ../run.txt || { echo "the click is not in the record"; cat ../run.txt; exit 1; }
cd "$work_dir/replay"
# shellcheck disable=SC2086 # the header's parameters are words
"$bin" --script=../run.txt --transcript=../replay.txt $header >out.txt 2>err.txt; rcode=$?
[ "$rcode" -eq 0 ] || { echo "the replay ended with $rcode"; cat err.txt; exit 1; }

fail=0
for f in korvel.cfg s1; do
    [ -s "../window/$f" ] || { echo "the window run left no $f"; fail=1; continue; }
    cmp -s "../window/$f" "$f" || { echo "$f differs"; fail=1; }
done
shot=$(cd ../window && ls korvel-*.png)
cmp -s "../window/$shot" "$shot" || { echo "the screenshot $shot differs or is missing"; ls; fail=1; }
grep '^text ' ../window.txt >../window.text
grep '^text ' ../replay.txt >../replay.text
for seen in 'Chceš uložit' 'Chceš načíst'; do
    grep -q "$seen" ../window.text || { echo "the window run never showed '$seen'"; fail=1; }
done
cmp -s ../window.text ../replay.text || { echo "the text lines differ:"; diff ../window.text ../replay.text | head -20; fail=1; }
grep -q "^shot $shot$" ../replay.txt || { echo "no shot line in the replay's transcript"; fail=1; }
[ $fail -eq 0 ] && echo "window record replays: $(grep -c . ../run.txt) lines, $(wc -l <../window.text) texts"
exit $fail
