#!/bin/sh
# Speech in a real window under Xvfb: the utterances come as the player plays, F6 answers at once, an
# arrow key cuts the speech and walks on, and the quit works; with no audio output a line says so, one
# more that the speech cannot be heard, and the game goes on silent with its say lines.
set -u
bin=${1:?path of korvel}
voice=${2:-ON}  # OFF: a build without the synthesizer, which says so once and still writes the say lines
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
cd "$work_dir"
# In a sanitizer build the desktop's libraries (D-Bus) leave allocations at exit that would turn exit
# code 1 into another and fill standard error; the headless tests check the game's own memory.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# play DRIVER [OPTION]: the intro key, F6, a step south, the quit; each answered within seconds.
play() {
    rm -f t.txt
    SDL_AUDIODRIVER=$1 "$bin" --scale=1 --speech ${2:-} --transcript=t.txt /B >out.txt 2>err.txt &
    game_pid=$!
    win=$(game_window) || { echo "no window appeared"; cat err.txt; exit 1; }
    wait_for out.txt "Stiskem klavesy Q" 10 || { echo "no intro on standard output"; exit 1; }
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    xdotool key --window "$win" Return
    wait_for t.txt '^say ".*16,5,1' 10 || { echo "the first screen was not said"; cat t.txt; exit 1; }
    xdotool key --window "$win" F6
    wait_for t.txt '^say "Můžeš jít: na sever, šipka nahoru; na jih' 5 || { echo "F6 was not answered"; exit 1; }
    xdotool key --window "$win" Down
    wait_for t.txt '^say "16,6,1' 5 || { echo "the walk south was not said"; exit 1; }
    # The prompt is said as it appears, not after its first blink (a second): from the key, with the
    # button's press and the dialog drawn, well under that.
    start=$(date +%s%N)
    xdotool key --window "$win" F10
    n=0
    until grep -q '^say "Chceš ukončit hru' t.txt 2>/dev/null; do
        n=$((n + 1)); [ $n -gt 500 ] && { echo "the quit prompt was not said"; exit 1; }
        sleep 0.01
    done
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    echo "the quit prompt said ${ms} ms after its key"
    [ "$ms" -lt 700 ] || { echo "the quit prompt was said ${ms} ms after its key, after a blink"; exit 1; }
    xdotool key --window "$win" a
    ended_within 50 || { echo "the quit did not end the game"; exit 1; }
    [ "$code" -eq 1 ] || { echo "exit code $code after a confirmed quit"; cat err.txt; exit 1; }
}

play dummy --speech-wav=w.wav
if [ "$voice" = OFF ]; then
    [ "$(wc -l <err.txt)" -eq 1 ] && grep -q "this build has no synthesizer" err.txt ||
        { echo "a build without the synthesizer, but not one line saying so:"; cat err.txt; exit 1; }
    echo "window speech test passed (no synthesizer in this build)"
    exit 0
fi
[ ! -s err.txt ] || { echo "speech complained with an audio output:"; cat err.txt; exit 1; }
# The voice was made on its thread as the game went on: seconds of it (22 050 samples of 2 bytes each).
[ "$(wc -c <w.wav)" -gt 200000 ] || { echo "too little speech in w.wav"; ls -l w.wav; exit 1; }

play no-such-driver
[ "$(wc -l <err.txt)" -eq 2 ] && grep -q "the game runs without sound" err.txt &&
    grep -q "speech cannot be heard: no audio output; what is said goes to the transcript" err.txt ||
    { echo "no audio output, but not a line for the sound and one for the speech:"; cat err.txt; exit 1; }
grep -q '^say ".*16,5,1' t.txt || { echo "no say lines without an audio output"; exit 1; }
echo "window speech test passed"
