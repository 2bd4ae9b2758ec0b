#!/bin/sh
# Installs what a fresh Debian 12 machine lacks to build, run, package and test korvel:
# the native build, the browser build (emscripten) and its browser test, speech, PDF printing,
# the fuzzers, the package checks. One package a line.
set -eu
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  appstream \
  build-essential \
  chromium \
  chromium-driver \
  clang \
  clang-format \
  clang-tidy \
  cmake \
  cups-client \
  desktop-file-utils \
  dpkg-dev \
  emscripten \
  espeak-ng-data \
  fakeroot \
  file \
  fonts-dejavu-core \
  hershey-fonts-data \
  libbenchmark-dev \
  libcairo2-dev \
  libclang-rt-14-dev \
  libespeak-ng-dev \
  libfuzzer-14-dev \
  libgtest-dev \
  libpng-dev \
  libsdl2-dev \
  lintian \
  man-db \
  pkg-config \
  poppler-utils \
  python3 \
  python3-selenium \
  sox \
  time \
  x11-apps \
  x11-utils \
  xdotool \
  xvfb
