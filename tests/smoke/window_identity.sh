#!/bin/sh
# Each program's window shows the icon and its own title: "Korvel" for the game, "Korvel – mapa města"
# for the viewer, "Korvel – city map" in English (under Xvfb; xprop reads what the window manager would
# show).
set -u
korvel=${1:?path of korvel}
citymap=${2:?path of citymap}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_session.sh"
command -v xprop >/dev/null 2>&1 || { echo "xprop is not installed: skipped"; exit 77; }
cd "$work_dir"
fail=0
check() {  # PROGRAM TITLE [OPTION]
    "$1" --scale=1 ${3:-} >/dev/null 2>&1 &
    game_pid=$!
    win=$(timeout 10 xdotool search --sync --onlyvisible --class "$(basename "$1")" | head -n 1)
    [ -n "$win" ] || { echo "no window for $1"; return 1; }
    # The window may be mapped before its title and icon are set: both are read until they are there.
    n=0
    while :; do
        name=$(xprop -id "$win" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
        icon=$(xprop -id "$win" _NET_WM_ICON | head -c 200)
        case "$icon" in *"Icon (64 x 64)"*) [ "$name" = "$2" ] && break ;; esac
        n=$((n + 1))
        if [ $n -gt 50 ]; then
            [ "$name" = "$2" ] || echo "title of $1: '$name'"
            echo "icon of $1: '$icon'"
            fail=1
            break
        fi
        sleep 0.1
    done
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=""
}
check "$korvel" "Korvel"
check "$citymap" "Korvel – mapa města"
check "$citymap" "Korvel – city map" --lang=en
exit $fail
