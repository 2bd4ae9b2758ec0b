# Shared by the window smoke test and the idle benchmark: a private Xvfb display and helpers.
# Sourced; sets DISPLAY, work_dir; cleans up on exit.
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "Xvfb or xdotool is not installed: skipped"
    exit 77
fi
work_dir=$(mktemp -d)
display_number=$(( 60 + $$ % 200 ))
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
    display_number=$((display_number + 1))
done
Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work_dir"
}
trap cleanup EXIT
export DISPLAY=":$display_number"
export SDL_AUDIODRIVER=dummy
i=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -gt 100 ] && { echo "Xvfb did not start"; exit 1; }
    sleep 0.1
done

# wait_for FILE TEXT SECONDS
wait_for() {
    n=0
    until grep -q "$2" "$1" 2>/dev/null; do
        n=$((n + 1)); [ $n -gt $(( $3 * 10 )) ] && return 1
        sleep 0.1
    done
}

# The program's window id, once it is mapped; found by class, since the viewer's title is not ASCII.
game_window() {
    timeout 10 xdotool search --sync --onlyvisible --class '^(korvel|citymap)$' | head -n 1
}
