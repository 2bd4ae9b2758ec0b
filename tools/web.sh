#!/bin/sh
# Builds the game and the viewer for a web browser into build-web/ (index.html, citymap.html and their
# .js and .wasm files: all a static host needs), then serves that folder on 127.0.0.1 and prints the
# address. --build-only only builds. Needs Debian's emscripten; PORT sets the port (default 8000).
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/build-web"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# The sound set is synthesized by a native program: build just that, then pack its output with the game.
cmake -S . -B "$out/cmake-host" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$out/cmake-host" --target sounds -j "${KORVEL_JOBS:-4}" >/dev/null
if [ ! -f "$out/cmake/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=MinSizeRel -DKORVEL_WEB_DIR="$out" \
    -DKORVEL_WEB_SOUNDS="$out/cmake-host/sounds" >/dev/null
fi
cmake --build "$out/cmake" -j "${KORVEL_JOBS:-4}"
[ "${1:-}" = "--build-only" ] && exit 0
port=${PORT:-8000}
echo "korvel: http://127.0.0.1:$port/index.html (the viewer: http://127.0.0.1:$port/citymap.html)"
cd "$out"
exec python3 -m http.server "$port" --bind 127.0.0.1
