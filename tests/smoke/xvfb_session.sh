# Shared by the window tests and the benchmarks: a private Xvfb display and helpers that wait on what the
# program shows. Sourced; sets DISPLAY, work_dir; cleans up on exit. XVFB_SCREEN sets the screen
# (default 1280x1024x24), XVFB_FONT_PATH the server's font path (its X core fonts: message boxes).
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "Xvfb or xdotool is not installed: skipped"
    exit 77
fi
work_dir=$(mktemp -d)
# Xvfb picks a free display itself and names it on the pipe once it takes clients, so servers started
# side by side (ctest -j) never race for a number.
mkfifo "$work_dir/display"
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" ${XVFB_FONT_PATH:+-fp "$XVFB_FONT_PATH"} -nolisten tcp 3>"$work_dir/display" >/dev/null 2>&1 &
xvfb_pid=$!
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work_dir"
}
trap cleanup EXIT
read -r display_number <"$work_dir/display"
[ -n "$display_number" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$display_number"
export SDL_AUDIODRIVER=dummy

# wait_for FILE TEXT SECONDS: until FILE holds a line matching TEXT.
wait_for() {
    n=0
    until grep -q -- "$2" "$1" 2>/dev/null; do
        n=$((n + 1)); [ $n -gt $(( $3 * 10 )) ] && return 1
        sleep 0.1
    done
}

# matches FILE TEXT: how many lines of FILE match TEXT (0 for no file).
matches() {
    c=$(grep -c -- "$2" "$1" 2>/dev/null)
    echo "${c:-0}"
}

# after FILE TEXT COMMAND...: runs the command, then waits up to 10 s until FILE holds one more line
# matching TEXT than before it.
after() {
    after_file=$1 after_text=$2
    shift 2
    after_before=$(matches "$after_file" "$after_text")
    "$@"
    n=0
    until [ "$(matches "$after_file" "$after_text")" -gt "$after_before" ]; do
        n=$((n + 1)); [ $n -gt 100 ] && { echo "no new line '$after_text' in $after_file after: $*"; return 1; }
        sleep 0.1
    done
}

# ended_within TENTHS: the game has ended within that many tenths of a second; its exit code in $code.
ended_within() {
    n=0
    while kill -0 "$game_pid" 2>/dev/null; do
        n=$((n + 1)); [ $n -gt "$1" ] && return 1
        sleep 0.1
    done
    wait "$game_pid"; code=$?
    game_pid=""
}

# shown_as [--placed] REFERENCE.png: the window $win shows the reference (see compare_capture.py), on a
# capture taken until it does, for up to 5 s; the comparison is printed.
shown_as() {
    shown_how=""
    [ "$1" = --placed ] && { shown_how=--placed; shift; }
    n=0
    until xwd -silent -id "$win" >"$work_dir/capture.xwd" &&
        python3 "$here/compare_capture.py" $shown_how "$work_dir/capture.xwd" "$1" >"$work_dir/compared.txt"; do
        n=$((n + 1)); [ $n -gt 50 ] && { cat "$work_dir/compared.txt"; return 1; }
        sleep 0.1
    done
    cat "$work_dir/compared.txt"
}

# The program's window id, once it is mapped; found by class, since the viewer's title is not ASCII.
game_window() {
    timeout 10 xdotool search --sync --onlyvisible --class '^(korvel|citymap)$' | head -n 1
}
