#!/bin/sh
# Builds the game and starts it; every argument is passed on (for example /M /B).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j "$(nproc)" --target korvel citymap >/dev/null
exec "$here/build/korvel" "$@"
