#!/bin/sh
# Every speed and memory goal, measured side by side in one run and printed as ratios (not part of the
# pass/fail suite): the window's start to the first frame, peak memory and CPU time a move, each with
# SDL's defaults and with the software renderer forced, against a bare SDL2 program with SDL's default
# renderer and one that presents through the window's surface (the floor); a headless start
# against an empty main linked to the same libraries; the rasteriser against SDL2's software renderer;
# the cost of one move headless and of the transcript. CPU time is the whole process's (user and
# system, from wait4). Builds a Release tree first. Needs Xvfb and xdotool for the window runs.
# Usage: tools/bench.sh [BUILD_DIR (default build-bench)] [ROUNDS (default 20)] [MOVES (default 1000000)]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
rounds=${2:-20}
million=${3:-1000000}
mkdir -p "$build"
build=$(cd "$build" && pwd)
{ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release &&
  cmake --build "$build" -j 4 --target korvel citymap bare_sdl bare_surface bare_surface_cxx empty_main korvel_benchmarks; } \
    >"$build/bench-build.log" 2>&1 || { cat "$build/bench-build.log"; exit 1; }
runs="python3 $root/tools/bench_runs.py"
[ -z "${SDL_RENDER_DRIVER:-}${SDL_FRAMEBUFFER_ACCELERATION:-}" ] ||
    echo "note: SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION is set: the defaults below are not SDL's"

echo "Drawing, 10 000 lines and bars, 1 000 circles and arcs, against SDL2's software renderer:"
$runs drawing "$build/korvel_benchmarks"

echo "Headless:"
scratch=$(mktemp -d)
$runs moves 5 "$build/korvel" "$scratch"
: >"$scratch/empty.script"
echo "  start to exit with an empty script, against an empty main linked to the same libraries:"
$runs start "$rounds" --wall-goal=1.2 "empty_main=$build/empty_main" \
    "korvel=$build/korvel --script=$scratch/empty.script"
# The headless memory of a long script.
sh "$root/tools/bench_script_io.sh" "$build"
echo "The transcript at $million moves:"
$runs transcript "$million" 1 "$build/korvel" "$scratch"
rm -rf "$scratch"

. "$root/tests/smoke/xvfb_session.sh"  # sets DISPLAY and SDL_AUDIODRIVER=dummy; cleans up on exit
export KORVEL_EXIT_AFTER_FIRST_FRAME=1  # the start runs quit right after presenting their first frame
cd "$work_dir"
for way in defaults software; do
    if [ "$way" = software ]; then
        echo "Window, the software renderer forced (SDL_RENDER_DRIVER=software for every program):"
        export SDL_RENDER_DRIVER=software
    else
        echo "Window, SDL's defaults (no SDL variable set; Xvfb, dummy audio):"
    fi
    echo "  start to the first frame and exit ($rounds rounds):"
    # Beside the bare program with SDL's default renderer (on a machine without a graphics card, Mesa's
    # software OpenGL), the floor: the bare program that presents through the window's surface; and
    # that floor with the C++ runtime loaded, which the game cannot start without.
    $runs start "$rounds" --wall-goal=0.5 --rss-goal-mib=25 --goal-to=bare_surface:1.05:1.15 \
        "bare_sdl=$build/bare_sdl" "bare_surface=$build/bare_surface" "bare_surface_cxx=$build/bare_surface_cxx" \
        "korvel=$build/korvel --scale=1" "citymap=$build/citymap --scale=1"
    KORVEL_EXIT_AFTER_FIRST_FRAME='' env -u KORVEL_EXIT_AFTER_FIRST_FRAME \
        $runs window-moves 3 "$build/korvel" "$work_dir/moves" "$way"
done
