#!/bin/sh
# How much of a core the game costs while it waits: the real window under Xvfb, first at the intro
# (a key wait), then standing at the first place (the place loop), each over SECONDS (default 10).
# Usage: tools/idle_benchmark.sh [build/korvel] [SECONDS]
set -u
bin=$(cd "$(dirname "${1:-build/korvel}")" && pwd)/$(basename "${1:-build/korvel}")
seconds=${2:-10}
here=$(cd "$(dirname "$0")/../tests/smoke" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
measure() {
    a=$(cpu_ticks "$game_pid"); sleep "$seconds"; b=$(cpu_ticks "$game_pid")
    awk -v d=$((b - a)) -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.2f %% of a core\n", 100 * d / t / s }'
}
"$bin" --scale=1 --transcript=t.txt /B >/dev/null 2>&1 &
game_pid=$!
win=$(game_window) || { echo "no window"; exit 1; }
sleep 1
printf 'waiting for a key at the intro: '; measure
xdotool key --window "$win" Return
wait_for t.txt '"16,5,1"' 10 || { echo "the place was not reached"; exit 1; }
sleep 1
printf 'idle at a place:                '; measure
