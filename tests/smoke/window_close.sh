#!/bin/sh
# Closing the window: with moves that no save keeps, the game asks with its own quit prompt (N plays
# on, a second close ends at once, korvel.cfg kept); with none, and on SIGTERM or SIGHUP, it ends at
# once. Skipped where Xvfb or xdotool is missing.
set -u
bin=${1:?path of korvel}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
# In a sanitizer build the desktop's libraries (D-Bus) leave allocations at exit that would turn exit
# code 0 into 1; the headless tests check the game's own memory.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# The window manager's close: WM_DELETE_WINDOW sent to the window, as a close button does.
close_window() {
    python3 - "$1" <<'PY'
import ctypes, ctypes.util, sys
x = ctypes.CDLL(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
d = x.XOpenDisplay(None)
win = ctypes.c_ulong(int(sys.argv[1]))
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
e = Event()
e.xclient.type = 33  # ClientMessage
e.xclient.window = win
e.xclient.message_type = x.XInternAtom(ctypes.c_void_p(d), b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.data[0] = x.XInternAtom(ctypes.c_void_p(d), b"WM_DELETE_WINDOW", 0)
x.XSendEvent(ctypes.c_void_p(d), win, 0, 0, ctypes.byref(e))
x.XFlush(ctypes.c_void_p(d))
x.XCloseDisplay(ctypes.c_void_p(d))
PY
}
start() {
    rm -f t.txt
    "$bin" --scale=1 --transcript=t.txt /B >out.txt 2>err.txt &
    game_pid=$!
    win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
    wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key --window "$win" Return
    wait_for t.txt '"16,5,1"' 10 || { echo "the main screen was not drawn"; exit 1; }
}
# No move yet: the close ends the game at once.
start
close_window "$win"
ended_within 50 || { echo "a close without moves did not end the game"; exit 1; }
[ "$code" -eq 0 ] || { echo "exit code $code after a close"; exit 1; }
# A move: the close asks; N plays on.
start
xdotool key --window "$win" Down
wait_for t.txt '"16,6,1"' 5 || { echo "the walk south was not drawn"; exit 1; }
close_window "$win"
wait_for t.txt 'Chceš ukončit hru' 5 || { echo "the close did not ask"; cat t.txt | tail -5; exit 1; }
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended instead of asking"; exit 1; }
xdotool key --window "$win" n
sleep 1
kill -0 "$game_pid" 2>/dev/null || { echo "N did not keep the game"; exit 1; }
# The second close ends at once and keeps the log.
close_window "$win"
close_window "$win"
ended_within 50 || { echo "a second close did not end the game"; exit 1; }
[ "$code" -eq 0 ] || { echo "exit code $code after a second close"; exit 1; }
[ "$(wc -l <korvel.cfg)" -eq 2 ] || { echo "korvel.cfg not kept"; cat korvel.cfg; exit 1; }
# Saved: nothing would be lost, so the close ends at once (the log equals the save).
rm -f korvel.cfg
start
xdotool key --window "$win" Down
wait_for t.txt '"16,6,1"' 5 || exit 1
cp korvel.cfg saved
close_window "$win"
ended_within 50 || { echo "a close after a save asked"; exit 1; }
# Signals end at once whatever was played: a session's end cannot answer a prompt.
for signal in TERM HUP; do
    rm -f korvel.cfg saved
    start
    xdotool key --window "$win" Down
    wait_for t.txt '"16,6,1"' 5 || exit 1
    kill "-$signal" "$game_pid"
    ended_within 50 || { echo "SIG$signal did not end the game at once"; exit 1; }
done
echo "window close test passed"
