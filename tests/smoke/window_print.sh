#!/bin/sh
# Printing from a real window under Xvfb: with no printer given and no parallel printer, the route
# becomes a PDF in the game's folder, named on standard output and in the window title; a print command
# that never ends leaves the window closable while the game waits for it.
set -u
bin=${1:?path of korvel}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
if [ -w /dev/lp0 ]; then echo "a parallel printer is attached: skipped"; exit 77; fi
command -v pdfinfo >/dev/null 2>&1 || { echo "pdfinfo is not installed: skipped"; exit 77; }
# In a sanitizer build the desktop's libraries (D-Bus) leave allocations at exit that would turn exit
# code 0 into 1; the headless tests check the game's own memory.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# start_print ARGS...: the game in a window, on its main screen, told to print.
start_print() {
    rm -f t.txt
    "$bin" --scale=1 --transcript=t.txt /B "$@" >out.txt 2>err.txt &
    game_pid=$!
    win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key --window "$win" Return
    wait_for t.txt '"16,5,1"' 10 || { echo "the main screen was not drawn"; exit 1; }
    xdotool key --window "$win" F4
    wait_for t.txt '"Chceš vytisknout"' 10 || { echo "no print question"; exit 1; }
    xdotool key --window "$win" a
    wait_for t.txt '"tisk pozice."' 10 || { echo "no request for a key"; exit 1; }
    xdotool key --window "$win" space
}

start_print
wait_for out.txt "Printout sent to" 10 || { echo "no word of the printout on standard output"; cat out.txt; exit 1; }
pdf=$(sed -n 's/^Printout sent to //p' out.txt)
case "$pdf" in
"$work_dir"/trasa-[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]-[0-9][0-9][0-9][0-9][0-9][0-9].pdf) ;;
*) echo "printout went to $pdf"; exit 1 ;;
esac
pdfinfo "$pdf" | grep -q '^Pages: *1$' || { echo "not a one-page PDF: $pdf"; exit 1; }
title=$(xdotool getwindowname "$win")
case "$title" in
*"printout sent to $pdf") ;;  # with its folder
*) echo "window title: $title"; exit 1 ;;
esac
after t.txt 'Ano / Ne' xdotool key --window "$win" F10 || exit 1
xdotool key --window "$win" a
ended_within 50 || { echo "the quit did not end the game"; exit 1; }
[ "$code" -eq 1 ] || { echo "exit code $code after a confirmed quit"; exit 1; }

start_print '--printer=|echo $$ >command.pid; exec sleep 1000'
wait_for command.pid . 10 || { echo "the print command did not start"; exit 1; }
# Closing the window (SDL hears SIGTERM as a close) while the game waits up to 5 s for the command:
# it ends well before that wait would.
kill -TERM "$game_pid"
ended_within 30 || { echo "the window could not be closed while the printer waited"; exit 1; }
[ "$code" -eq 0 ] || { echo "exit code $code after closing the window"; cat err.txt; exit 1; }
grep -q '"tisknu pozici."' t.txt || { echo "the printout did not start"; exit 1; }
if kill -0 "$(cat command.pid)" 2>/dev/null; then echo "the print command was left running"; exit 1; fi
echo "window print test passed"
