#!/bin/sh
# The browser build's speed goals measured side by side in one run, printed as ratios (not part of the
# pass/fail suite): a move's CPU in Chromium against the native window, a present against a bare
# putImageData, the F2 prompt's idle CPU against a place's. Builds the site (tools/web.sh) and a Release
# tree; needs Xvfb, xdotool, Chromium, chromedriver and python3-selenium.
# Usage: tools/web_bench.sh [BUILD_DIR (default build-bench) [ROUNDS (default 3)]]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
{ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release && cmake --build "$build" -j 4 --target korvel &&
  "$root/tools/web.sh" --build-only; } >"$root/web-bench-build.log" 2>&1 ||
    { cat "$root/web-bench-build.log"; exit 1; }
rm -f "$root/web-bench-build.log"
XVFB_SCREEN=1920x1080x24  # a common desktop: the window's default scale is 2, the page's 1
. "$root/tests/smoke/xvfb_session.sh"  # sets DISPLAY and SDL_AUDIODRIVER=dummy; cleans up on exit
/usr/bin/python3 "$root/tools/web_bench.py" "$root/build-web" "$build/korvel" "$work_dir" "$xvfb_pid" "${2:-3}"
