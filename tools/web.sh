#!/bin/sh
# Builds the game and the viewer for a web browser into build-web/ (the pages, their .js and .wasm
# files, the sound set's generator, the manifest, the service worker and the icons: the site alone, all
# a static host needs), then serves that folder on 127.0.0.1 and prints the address. --build-only only
# builds; --zip also writes build-web/korvel-web.zip (the site, index.html at its root) for a game host.
# Needs Debian's emscripten; PORT sets the port (default 8000). The CMake trees lie in build-web-trees/.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
out="$root/build-web"
trees="$root/build-web-trees"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# The icons are drawn by a native program: build just that.
cmake -S . -B "$trees/host" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$trees/host" --target icons -j "${KORVEL_JOBS:-4}" >/dev/null
if [ ! -f "$trees/web/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$trees/web" -DCMAKE_BUILD_TYPE=MinSizeRel -DKORVEL_WEB_DIR="$out" \
    -DKORVEL_WEB_ICONS="$trees/host/icons" >/dev/null
fi
cmake --build "$trees/web" -j "${KORVEL_JOBS:-4}"
case "${1:-}" in
--build-only) exit 0 ;;
--zip)
  rm -f "$out/korvel-web.zip"
  (cd "$out" && python3 -m zipfile -c korvel-web.zip $(ls))
  echo "korvel: $out/korvel-web.zip"
  exit 0 ;;
esac
port=${PORT:-8000}
echo "korvel: http://127.0.0.1:$port/index.html (the viewer: http://127.0.0.1:$port/citymap.html)"
cd "$out"
exec python3 -m http.server "$port" --bind 127.0.0.1
