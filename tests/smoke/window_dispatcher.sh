#!/bin/sh
# Speech through the desktop's speech service: with a private speech-dispatcher answering on its
# socket, a window run with --speech (auto) hands it the utterances instead of speaking itself, without
# a line of complaint; a key cuts the speech off, and a service slow to answer holds up neither the
# game nor its end. Skipped where speech-dispatcher is not installed.
set -u
bin=${1:?path of korvel}
command -v speech-dispatcher >/dev/null 2>&1 || { echo "speech-dispatcher is not installed: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SPEECHD_ADDRESS
mkdir -p run home && export XDG_RUNTIME_DIR="$work_dir/run"
# A service of the test's own: its socket and its log (of what it is told) in the test's folder, none
# of the machine user's settings.
# In a process group of its own: a service stuck on the missing sound device takes no SIGTERM, so it
# and its output modules are ended together and for good.
HOME="$work_dir/home" XDG_CONFIG_HOME="$work_dir/home" setsid speech-dispatcher -s -t 30 -l 5 -L "$work_dir/run" \
    -m /usr/lib/speech-dispatcher-modules >service.log 2>&1 &
service_pid=$!
stop_service() { kill -9 "-$service_pid" 2>/dev/null; cleanup; }
trap stop_service EXIT
n=0
until [ -S run/speech-dispatcher/speechd.sock ]; do
    n=$((n + 1)); [ $n -gt 100 ] && { echo "speech-dispatcher did not start: skipped"; exit 77; }
    sleep 0.1
done
log() { cat service.log run/*.log run/speech-dispatcher/*.log 2>/dev/null; }

"$bin" --scale=1 --speech --transcript=t.txt /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; cat out.txt err.txt; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" Return
wait_for t.txt '^say ".*16,5,1' 10 || { echo "the first screen was not said"; cat t.txt; exit 1; }
n=0
until log | grep -q "Nacházíš se v Korvelu"; do
    n=$((n + 1)); [ $n -gt 100 ] && { echo "the service was not told the first screen"; log | tail -40; exit 1; }
    sleep 0.1
done
# The key cuts the service's speech off; whether or not the service (with no sound device here)
# answers that at once, the game goes on and ends at once.
xdotool key --window "$win" Down
wait_for t.txt '^say "16,6,1' 5 || { echo "the walk south was not said"; exit 1; }
log | grep -qi "cancel" || { echo "the key did not cut the service's speech off"; exit 1; }
xdotool key --window "$win" F10
wait_for t.txt '^say "Chceš ukončit hru' 5 || { echo "the quit prompt was not said"; exit 1; }
xdotool key --window "$win" a
ended_within 50 || { echo "the quit did not end the game"; exit 1; }
[ "$code" -eq 1 ] || { echo "exit code $code after a confirmed quit"; cat err.txt; exit 1; }
[ ! -s err.txt ] || { echo "speech complained with the service running:"; cat err.txt; exit 1; }
echo "window dispatcher test passed"
