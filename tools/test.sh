#!/bin/sh
# Builds everything and runs the whole test suite. KORVEL_BUILD names the build directory
# (default build), KORVEL_SANITIZE=ON builds with AddressSanitizer and UBSan.
set -eu
cd "$(dirname "$0")/.."
build=${KORVEL_BUILD:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_SANITIZE="${KORVEL_SANITIZE:-OFF}"
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure --no-tests=error -j "$(nproc)"
