#!/bin/sh
# Every speed and memory goal, measured side by side in one run and printed as ratios (not part of the
# pass/fail suite): start-up to the first frame and peak memory of both programs against a bare SDL2
# program, the rasteriser against SDL2's software renderer, and the cost of one move headless.
# Builds a Release tree first. Needs Xvfb and xdotool for the window runs.
# Usage: tools/bench.sh [BUILD_DIR (default build-bench)] [ROUNDS (default 20)]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
rounds=${2:-20}
mkdir -p "$build"
{ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release &&
  cmake --build "$build" -j 4 --target korvel citymap bare_sdl korvel_benchmarks; } >"$build/bench-build.log" 2>&1 ||
    { cat "$build/bench-build.log"; exit 1; }
runs="python3 $root/tools/bench_runs.py"

echo "Drawing, 10 000 lines and bars, 1 000 circles and arcs, against SDL2's software renderer:"
$runs drawing "$build/korvel_benchmarks"

echo "Headless:"
moves_dir=$(mktemp -d)
$runs moves 5 "$build/korvel" "$moves_dir"
rm -rf "$moves_dir"
# The headless memory of a long script and the transcript's share of a run.
sh "$root/tools/bench_script_io.sh" "$build" 11

echo "Window start to the first frame and exit ($rounds rounds; Xvfb, software renderer, dummy audio):"
. "$root/tests/smoke/xvfb_session.sh"  # sets DISPLAY and SDL_AUDIODRIVER=dummy; cleans up on exit
export SDL_RENDER_DRIVER=software
export KORVEL_EXIT_AFTER_FIRST_FRAME=1  # both programs quit right after presenting their first frame
cd "$work_dir"
# The bare program as SDL sets it up by default, and with the shared-memory window surface both programs
# choose on X11 (without it SDL loads the GL stack to show the software renderer's frames).
$runs start "$rounds" "bare=$build/bare_sdl" "bare_xshm=env SDL_FRAMEBUFFER_ACCELERATION=0 $build/bare_sdl" \
    "korvel=$build/korvel --scale=1" "citymap=$build/citymap --scale=1"
echo "  goals: wall ≤ 1.15×, peak RSS ≤ 1.05× the bare program"
