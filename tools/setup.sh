#!/bin/sh
# Installs with apt-get what a fresh Debian 12 machine lacks (uses sudo when not run as root).
#   tools/setup.sh          what building, playing and packaging need: the compiler, CMake, SDL2,
#                           libpng, and the headers and data of the PDF printouts and the speech
#   tools/setup.sh --tests  that, and what the whole test suite needs: GoogleTest, Xvfb and xdotool,
#                           the browser build (emscripten) and its browser test (Chromium, selenium),
#                           the fuzzers (clang), the static analysis (clang-tidy), the package
#                           checks (lintian, appstream, ...), the Windows cross-build and its tests
#                           under wine (mingw-w64, wine64, nsis, zip; tools/windows.sh)
#   tools/setup.sh --print [--tests]   only print the list (tools/count_packages.sh counts it)
# One package a line.
set -eu
tests=0
print=0
for arg in "$@"; do
    case "$arg" in
    --tests) tests=1 ;;
    --print) print=1 ;;  # only the list, one package a line (tools/count_packages.sh counts it)
    *) echo "usage: $0 [--print] [--tests]" >&2; exit 2 ;;
    esac
done
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
play="
  build-essential
  cmake
  espeak-ng-data
  file
  fonts-dejavu-core
  libcairo2-dev
  libespeak-ng-dev
  libpng-dev
  libsdl2-dev
  pkg-config
"
suite="
  appstream
  chromium
  chromium-driver
  clang
  clang-format
  clang-tidy
  cups-client
  desktop-file-utils
  dpkg-dev
  emscripten
  fakeroot
  g++-mingw-w64-x86-64-posix
  gettext
  hershey-fonts-data
  libbenchmark-dev
  libclang-rt-14-dev
  libfuzzer-14-dev
  libgtest-dev
  lintian
  man-db
  nsis
  poppler-utils
  python3
  python3-selenium
  sox
  speech-dispatcher
  speech-dispatcher-espeak-ng
  time
  wine64
  x11-apps
  x11-utils
  xdotool
  xvfb
  zip
"
packages=$play
[ "$tests" -eq 0 ] || packages="$play $suite"
if [ "$print" -eq 1 ]; then
    printf '%s\n' $packages
    exit 0
fi
# Nothing to do when everything is there already (no package lists fetched, no sudo asked for).
missing=""
for p in $packages; do
    dpkg-query -W -f '${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
[ -n "$missing" ] || exit 0
$SUDO apt-get update
# shellcheck disable=SC2086  # one word a package
$SUDO apt-get install -y --no-install-recommends $missing
