#!/bin/sh
# Builds the Debian package and installs it with apt (which brings its dependencies); uses sudo when
# not run as root. Remove it again with: sudo apt-get remove korvel
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j "$(nproc)" >/dev/null
(cd "$here/build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$here/build/CMakeCache.txt")
# The home page (and the screenshot addresses below it, and the AppStream id from its host name) and
# the maintainer are build options; left at their placeholders, the package says nothing true of them.
homepage=$(sed -n 's/^KORVEL_HOMEPAGE:STRING=//p' "$here/build/CMakeCache.txt")
maintainer=$(sed -n 's/^KORVEL_MAINTAINER:STRING=//p' "$here/build/CMakeCache.txt")
case $homepage in *example.org*)
    echo "note: the home page, the screenshot addresses and the AppStream id are placeholders ($homepage);" \
        "set -DKORVEL_HOMEPAGE=URL (and -DKORVEL_APP_ID=ID)" >&2 ;;
esac
case $maintainer in *example.org*)
    echo "note: the maintainer is a placeholder ($maintainer); set -DKORVEL_MAINTAINER='Name <address>'" >&2 ;;
esac
deb="$here/build/korvel_${version}_$(dpkg --print-architecture).deb"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get install -y "$deb"
