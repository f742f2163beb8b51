#!/usr/bin/env bash
# Takes a screenshot of the launcher under a virtual X server: docs/launcher.png.
# Usage: scripts/screenshot.sh [executable] [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-./build/lustran-tumbrix}
out=${2:-docs/launcher.png}
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xwd >/dev/null || need+=(x11-apps)
dpkg-query -W -f='${Status}' imagemagick 2>/dev/null | grep -q "install ok installed" || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -q && $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
fi
display=:77
Xvfb $display -screen 0 1024x640x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display SDL_AUDIODRIVER=dummy "$exe" >/dev/null 2>&1 &
game=$!
sleep 3
# The launcher sits in the middle of the 1024 x 640 screen.
DISPLAY=$display xwd -root -silent | convert xwd:- -crop 800x540+112+50 +repage "$out"
echo "wrote $out"
