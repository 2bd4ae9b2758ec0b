#!/bin/sh
# Behaviour kept: runs the random-play cases of N seeds (default 300) from FIRST (default 1) with this
# tree's game and with another build's, and reports every seed whose exit code, standard error,
# transcript, shots, move log, saves or printouts differ. Build the other tree first, for example:
#   git worktree add /tmp/before HEAD~1 && cmake -S /tmp/before -B /tmp/before/build && cmake --build /tmp/before/build
#   tools/compare_runs.sh /tmp/before/build/korvel [N [FIRST]]
# KORVEL_BUILD names this tree's build directory (default build); KORVEL_SOAK_JOBS how many run at once.
set -eu
cd "$(dirname "$0")/.."
other=${1:?usage: compare_runs.sh OTHER_KORVEL [N [FIRST]]}
build=${KORVEL_BUILD:-build}
jobs=${KORVEL_SOAK_JOBS:-4}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$jobs" --target korvel_soak >/dev/null
exec "$build/tests/korvel_soak" --against="$(realpath "$other")" --first="${3:-1}" --count="${2:-300}" --jobs="$jobs"
