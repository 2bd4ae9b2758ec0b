#!/bin/sh
# Every arrow and every function key typed into the real window: korvel under Xvfb walks with the four
# arrows, saves, loads, asks a hint and prints with F1-F4, presses the keys a place does not answer
# (F5-F9, F11) and F12, and quits with F10. Each step is followed to where the player stands (the
# position box in the transcript and the move log), and the window's own record of the run must name
# every key, so a key this test forgets to press fails it too.
set -u
bin=${1:?path of korvel}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "$bin" --scale=1 --record=run.txt --transcript=t.txt --printer=route.prn /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
# step TEXT KEY...: the keys, then the text they draw in the transcript (answered before the next step)
step() {
    text=$1
    shift
    after t.txt "$text" xdotool key --window "$win" "$@" || { echo "no '$text' after $*"; exit 1; }
}
box() { echo "\"$1\"\$"; }  # the position box's text, as the last thing on its line
step "$(box 16,5,1)" Return
step "$(box 16,4,1)" Up
step "$(box 16,5,1)" Down
step "$(box 16,6,1)" Down
step "$(box 17,6,1)" Right
step "$(box 16,6,1)" Left
step 'Ano / Ne' F2
step 'Zadej jméno' a
after t.txt '"s1"' xdotool type --window "$win" s1 || exit 1
xdotool key --window "$win" Return
wait_for s1 . 5 || { echo "F2 wrote no saved position"; exit 1; }
step "$(box 17,6,1)" Right
step 'Ano / Ne' F3
step 'Zadej jméno' a
after t.txt '"s1"' xdotool type --window "$win" s1 || exit 1
step "$(box 16,6,1)" Return
step 'Čekám na stisk' F1
step "$(box 16,6,1)" x
step 'Ano / Ne' F4
xdotool key --window "$win" a space
wait_for route.prn . 5 || { echo "F4 printed nothing"; exit 1; }
# Keys no place answers without speech, and the screenshot key: the player stays where he is.
xdotool key --window "$win" F5 F6 F7 F8 F9 F11
xdotool key --window "$win" F12
wait_for out.txt "korvel-.*\.png" 5 || { echo "F12 saved no screenshot"; cat out.txt; exit 1; }
step "$(box 16,5,1)" Up
fail=0
log=$(od -An -c korvel.cfg | tr -s ' \n' ' ')
want=$(printf '16 5 1\r\n16 4 1\r\n16 5 1\r\n16 6 1\r\n17 6 1\r\n16 6 1\r\n16 5 1\r\n' | od -An -c | tr -s ' \n' ' ')
[ "$log" = "$want" ] || { echo "the move log is$log, not$want"; fail=1; }
step 'Ano / Ne' F10
xdotool key --window "$win" a
ended_within 50 || { echo "F10 did not end the game"; exit 1; }
[ "$code" -eq 1 ] || { echo "exit code $code after a confirmed quit"; exit 1; }
for key in Up Down Left Right F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12; do
    grep -q "^key $key\$" run.txt || { echo "the run never pressed $key"; fail=1; }
done
[ $fail -eq 0 ] && echo "window keys: every arrow and function key pressed, the player where each led"
exit $fail
