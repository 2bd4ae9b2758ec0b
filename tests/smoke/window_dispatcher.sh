#!/bin/sh
# Speech through the desktop's speech service: with a private speech-dispatcher answering on its
# socket, a window run with --speech (auto) hands it the utterances sentence by sentence instead of
# speaking itself, without a line of complaint; a key cuts the speech off; the service killed mid-game
# is noticed, said once with espeak-ng, and play goes on to its end. Prints how long the first words
# took after a key. Skipped where speech-dispatcher is not installed.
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
# Its sound goes to ALSA's null device, so it speaks (and answers) as with a sound card; with no
# device at all it stalls after its first message, which the game meets as a service that stopped
# answering.
mkdir -p home/speech-dispatcher
cp -r /etc/speech-dispatcher/modules home/speech-dispatcher/ 2>/dev/null
cat >home/speech-dispatcher/speechd.conf <<'EOF'
LogLevel 5
LogDir "default"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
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
# Sentence by sentence: the first sentence of the place is a message of its own.
until log | grep -q "Incoming text: |<speak>Nacházíš se v Korvelu.</speak>"; do
    n=$((n + 1)); [ $n -gt 100 ] && { echo "the service was not told the first screen sentence by sentence"; log | grep -a "Incoming text" | tail -5; exit 1; }
    sleep 0.1
done
# The key cuts the service's speech off, and the next screen's first words are heard at once.
pressed=$(date +%s.%N)
xdotool key --window "$win" Down
wait_for t.txt '^say "16,6,1' 5 || { echo "the walk south was not said"; exit 1; }
log | grep -qi "cancel" || { echo "the key did not cut the service's speech off"; exit 1; }
sleep 1
# The time from the key to the service's first sound of the next screen, as its log stamps it.
python3 - "$pressed" <<'EOF' 2>/dev/null || true
import re, sys, datetime, glob
pressed = float(sys.argv[1])
lines = []
for name in glob.glob("run/*.log") + glob.glob("run/speech-dispatcher/*.log") + ["service.log"]:
    try: lines += open(name, errors="replace").read().splitlines()
    except OSError: pass
stamp = re.compile(r"^\[(\w+ \w+ +\d+ [\d:]+ \d+) : (\d+)\]")
def at(line):
    m = stamp.match(line)
    return datetime.datetime.strptime(m.group(1), "%a %b %d %H:%M:%S %Y").timestamp() + int(m.group(2)) / 1e6 if m else None
told = [at(l) for l in lines if "Incoming text: |<speak>16, 6, 1." in l]
audio = sorted(t for t in (at(l) for l in lines if "Got audio" in l) if t and told and t >= told[0])
if told and audio: print("first words %.0f ms after the key (the service told after %.0f ms)" % ((audio[0] - pressed) * 1000, (told[0] - pressed) * 1000))
EOF
# The service killed mid-game: the game notices, says so once with espeak-ng, and plays on.
kill -9 "-$service_pid" 2>/dev/null
wait_for err.txt "speech-dispatcher stopped answering: " 5 ||
    { echo "the service's end was not noticed"; cat err.txt; exit 1; }
[ "$(grep -c "stopped answering" err.txt)" -eq 1 ] || { echo "told more than once:"; cat err.txt; exit 1; }
xdotool key --window "$win" Up
wait_for t.txt '^say "16,5,1' 5 || { echo "play did not go on"; exit 1; }
xdotool key --window "$win" F10
wait_for t.txt '^say "Chceš ukončit hru' 5 || { echo "the quit prompt was not said"; exit 1; }
xdotool key --window "$win" a
ended_within 50 || { echo "the quit did not end the game"; exit 1; }
[ "$code" -eq 1 ] || { echo "exit code $code after a confirmed quit"; cat err.txt; exit 1; }
[ "$(grep -vc "stopped answering" err.txt)" -eq 0 ] || { echo "speech complained:"; cat err.txt; exit 1; }
echo "window dispatcher test passed"
