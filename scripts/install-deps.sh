#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need,
# skipping those already present.
set -euo pipefail
PACKAGES=(
  cmake g++ make pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libjpeg-dev libfontconfig-dev
  libcairo2-dev libpango1.0-dev zlib1g-dev fonts-dejavu-core fonts-liberation2
  libcups2-dev xdg-utils poppler-utils
  libgtest-dev libbenchmark-dev
  hunspell hunspell-sk
  xvfb xauth xdotool imagemagick
  desktop-file-utils appstream
  nodejs npm libxml2-utils
  libxlsxwriter-dev chromium python3-openpyxl
)
missing=()
for p in "${PACKAGES[@]}"; do
  # A Node.js that brings its own npm (NodeSource's does) conflicts with Debian's.
  [ "$p" = npm ] && command -v npm >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
