#!/bin/sh
# A sound that asks for a minute (a 1.5 kB uvod.voc: a 192 kHz block and 200 silence blocks) holds the
# about screen only until a key: the key ends the sound and goes on to the game. Skipped where Xvfb or
# xdotool is missing.
set -u
bin=${1:?path of korvel}
sounds=${2:?folder of the sound set}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"  # SDL's and X's own at exit
cp "$sounds"/* .
python3 - <<'PY'
import struct
voc = b"Creative Voice File\x1a" + struct.pack("<HHH", 26, 0x010A, 0x1129)
# New-style sound data: 192 kHz, 8 bits, one channel, plain; then a silence of 65 536 samples, 200 times.
voc += bytes([9]) + struct.pack("<I", 12 + 16)[:3] + struct.pack("<IBBH4x", 192000, 8, 1, 0) + b"\x80" * 16
voc += (bytes([3]) + struct.pack("<I", 3)[:3] + struct.pack("<HB", 0xFFFF, 0)) * 200
open("uvod.voc", "wb").write(voc + b"\0")
print("uvod.voc: %d bytes" % (len(voc) + 1))
PY
"$bin" --scale=1 --transcript=t.txt >out.txt 2>err.txt &
game_pid=$!
win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key --window "$win" Return
wait_for t.txt '^cue uvod.voc' 10 || { echo "the about screen's sound did not start"; cat t.txt err.txt; exit 1; }
sleep 1
grep -q 'Čekám na stisknutí' t.txt && { echo "the sound did not play on (no audio output?)"; exit 77; }
xdotool key --window "$win" Return
wait_for t.txt 'Čekám na stisknutí' 3 || { echo "the key did not end the sound"; exit 1; }
kill "$game_pid" 2>/dev/null
echo "window sound key test passed"
