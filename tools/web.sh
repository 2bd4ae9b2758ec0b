#!/bin/sh
# Builds the game and the viewer for a web browser into build-web/ (index.html, citymap.html and their
# .js and .wasm files: all a static host needs, and nothing else), then serves that folder on 127.0.0.1
# and prints the address. --build-only only builds; --zip also writes build-web/korvel-web.zip (the site,
# index.html at its root) for a game host. Needs Debian's emscripten; PORT sets the port
# (default 8000). The pages are made by the browser_pages target of the native build tree (KORVEL_BUILD,
# default build/, which synthesizes the sound set they ship) in its web/ folder, and copied from there.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
build=${KORVEL_BUILD:-build}
out="$root/build-web"
command -v emcmake >/dev/null 2>&1 || { echo "web.sh needs emscripten (Debian: emscripten)" >&2; exit 1; }
cmake -S . -B "$build" -DKORVEL_WEB=ON >/dev/null
cmake --build "$build" --target browser_pages -j "${KORVEL_JOBS:-4}"
rm -rf "$out"
cp -R "$build/web/site" "$out"
case "${1:-}" in
--build-only) exit 0 ;;
--zip)
  (cd "$out" && python3 -m zipfile -c korvel-web.zip $(ls))
  echo "korvel: $out/korvel-web.zip"
  exit 0 ;;
esac
port=${PORT:-8000}
echo "korvel: http://127.0.0.1:$port/index.html (the viewer: http://127.0.0.1:$port/citymap.html)"
cd "$out"
exec python3 -m http.server "$port" --bind 127.0.0.1
