#!/bin/sh
# Random play: runs the game headless on the random scripts of N seeds (default 1000) starting at FIRST
# (default: a new range each time, from the clock) and checks every run. A failing seed is printed
# with the command that replays it:
#   tools/soak.sh [N [FIRST]]
#   tools/soak.sh --seed S      replays seed S alone and keeps its folder (script, transcript, files)
# KORVEL_BUILD names the build directory (default build); KORVEL_SOAK_JOBS how many run at once.
set -eu
cd "$(dirname "$0")/.."
build=${KORVEL_BUILD:-build}
jobs=${KORVEL_SOAK_JOBS:-4}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$jobs" --target korvel_soak >/dev/null
soak="$build/tests/korvel_soak"
if [ "${1:-}" = "--seed" ]; then
    exec "$soak" --seed="${2:?usage: soak.sh --seed S}" --keep
fi
count=${1:-1000}
first=${2:-$(( $(date +%s) % 1000000 * 1000 ))}
exec "$soak" --first="$first" --count="$count" --jobs="$jobs"
