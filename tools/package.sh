#!/bin/sh
# Builds the Debian package and installs it with apt (which brings its dependencies); uses sudo when
# not run as root. Remove it again with: sudo apt-get remove korvel
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j "$(nproc)" >/dev/null
(cd "$here/build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$here/build/CMakeCache.txt")
deb="$here/build/korvel_${version}_$(dpkg --print-architecture).deb"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get install -y "$deb"
