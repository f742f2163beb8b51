#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build and run the game; with --test also those
# that only the tests, the benchmarks and the install check use.
# Uses sudo when not run as root. Safe to run again: apt-get skips what is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxkbcommon-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth3 libfluidsynth-dev timgm6mb-soundfont
  fonts-lato fonts-liberation fonts-wqy-microhei
)
if [ "${1:-}" = "--test" ]; then
  packages+=(
    fluidsynth                               # renders the music in the sound-file tests
    libbenchmark-dev                         # the benchmarks
    desktop-file-utils appstream xvfb x11-utils  # scripts/check-install.sh
  )
fi
# The tools that make the sounds again encode the music's recordings with oggenc.
if [ "${1:-}" = "--tools" ]; then
  packages+=(vorbis-tools)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
