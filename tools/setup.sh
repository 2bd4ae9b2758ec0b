#!/bin/sh
# Installs what a fresh Debian 12 machine lacks to build, run and test korvel.
set -eu
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends \
  build-essential cmake pkg-config libsdl2-dev libpng-dev libgtest-dev libbenchmark-dev \
  python3 xvfb xdotool x11-apps hershey-fonts-data
