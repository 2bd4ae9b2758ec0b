#!/bin/sh
# A speech service that answers the start's probe and then never again (a fake of the test's own on the
# service's socket): the window game starts and plays all the same, the embedded voice takes over with
# one line on standard error, and SIGTERM ends the game at once. Skipped where Xvfb or xdotool is
# missing.
set -u
bin=${1:?path of korvel}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset SPEECHD_ADDRESS
mkdir -p run/speech-dispatcher && export XDG_RUNTIME_DIR="$work_dir/run"
python3 - run/speech-dispatcher/speechd.sock <<'PY' &
import os, socket, sys, threading, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
first = True
def talk(c, answer):
    while c.recv(4096):
        if answer:
            c.sendall(b"208 OK CLIENT NAME SET\r\n")
            answer = False
while True:
    c, _ = server.accept()
    threading.Thread(target=talk, args=(c, first), daemon=True).start()
    first = False
PY
service_pid=$!
stop_service() { kill "$service_pid" 2>/dev/null; cleanup; }
trap stop_service EXIT
n=0
until [ -S run/speech-dispatcher/speechd.sock ]; do
    n=$((n + 1)); [ $n -gt 50 ] && { echo "the fake service did not start"; exit 1; }
    sleep 0.1
done
"$bin" --scale=1 --speech --transcript=t.txt /B >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro: the start waited for the service"; cat err.txt; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" Return
wait_for t.txt '^say ".*16,5,1' 5 || { echo "the first screen was not reached"; cat t.txt err.txt; exit 1; }
xdotool key --window "$win" Down
wait_for t.txt '^say "16,6,1' 5 || { echo "play did not go on"; exit 1; }
wait_for err.txt "speech-dispatcher stopped answering: it does not answer in time; speaking with espeak-ng" 5 ||
    { echo "the stalled service was not given up with a line saying so"; cat err.txt; exit 1; }
kill -TERM "$game_pid"
ended_within 20 || { echo "SIGTERM did not end the game at once"; exit 1; }
echo "window stalled service test passed"
