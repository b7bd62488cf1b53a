#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Pebble Jar needs to build, test and run.
# Only packages that are missing are installed; sudo is used when not root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libsdl2-dev
  libbox2d-dev
  libcairo2-dev
  libpango1.0-dev libfontconfig-dev fonts-comfortaa
  fonts-kacst-one fonts-wqy-microhei
  gettext
  libstb-dev
  libvorbis-dev
  libespeak-ng-dev espeak-ng-data festival festvox-us-slt-hts
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb libx11-dev libxtst-dev xdotool openbox
  appstream appstream-util desktop-file-utils help2man man-db
  dpkg-dev debhelper lintian
  valgrind x11-utils
  emscripten node-acorn chromium
)
# npm drives the browser test; a node that brings its own npm needs no Debian one.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
