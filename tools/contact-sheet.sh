#!/usr/bin/env bash
# Contact sheet of one image bank or window's pictures: every picture at twice its size with
# its control name, in one PNG.
#   tools/contact-sheet.sh <bank-or-window> [out.png] [assets-dir] [scale] [count]
# Needs the lt-art-content tool (built with -DLT_BUILD_TOOLS=ON); set LT_ART_CONTENT to its
# path when it is not in build-art-content/.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
name="${1:?usage: contact-sheet.sh <bank-or-window> [out.png] [assets-dir]}"
out="${2:-/tmp/sheets/$name.png}"
assets="${3:-$here/assets}"
tool="${LT_ART_CONTENT:-$here/build-art-content/tools/art-content/lt-art-content}"
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=offscreen "$tool" --sheet "$assets" "$name" "$out" "${4:-2}" "${5:-0}" 2>/dev/null
echo "$out"
