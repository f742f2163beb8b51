#!/usr/bin/env bash
# Checks the install of a build: installs it stripped into a scratch staging folder (DESTDIR)
# and checks the file list, the desktop entry and the AppStream metadata with their
# validators, the window class and icon the desktop entry promises (under a virtual X
# server), and that the installed program finds its sound folder under share/ and starts its
# music from there.
# Usage: scripts/check-install.sh [build folder]   (default: build)
# Needs desktop-file-utils, appstream, xvfb and x11-utils (scripts/install-deps.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
name=lustran-tumbrix
id=org.lustrantumbrix.LustranTumbrix
sizes=(16 32 48 64 128 256)

fail() {
  echo "check-install: $*" >&2
  exit 1
}

stage=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$stage"
}
trap cleanup EXIT

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
[ -n "$prefix" ] || fail "no CMAKE_INSTALL_PREFIX in $build/CMakeCache.txt"
DESTDIR="$stage/root" cmake --install "$build" --strip >/dev/null
root="$stage/root$prefix"
bin="$root/bin/$name"

# The file list: the program alone in bin, every sound file under share, the desktop
# entry, the metadata and one icon per size; nothing else.
{
  echo "bin/$name"
  for f in sound/*; do echo "share/$name/sound/${f#sound/}"; done
  echo "share/applications/$name.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  for s in "${sizes[@]}"; do echo "share/icons/hicolor/${s}x$s/apps/$name.png"; done
} | sort >"$stage/expected"
(cd "$root" && find . -mindepth 1 ! -type d | sed 's|^\./||' | sort) >"$stage/installed"
diff -u "$stage/expected" "$stage/installed" >&2 || fail "the installed files differ from the list above"
[ -z "$(find "$root/bin" -mindepth 1 -type d)" ] || fail "bin has a subfolder"
[ -x "$bin" ] || fail "$bin is not executable"
! readelf -S "$bin" | grep -q '\.debug_' || fail "the installed program is not stripped"

# Each icon is a PNG of its folder's size (the width and height of the PNG header).
for s in "${sizes[@]}"; do
  icon="$root/share/icons/hicolor/${s}x$s/apps/$name.png"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
  [ "$w" = "$s" ] && [ "$h" = "$s" ] || fail "$icon is $w x $h"
done

# The desktop entry and the metadata pass their validators and name each other.
desktop="$root/share/applications/$name.desktop"
metainfo="$root/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" >"$stage/appstream.log" 2>&1 ||
  { cat "$stage/appstream.log" >&2; fail "appstreamcli rejects $metainfo"; }
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = "$name" ] || fail "Exec is not $name"
[ "$(key Icon)" = "$name" ] || fail "Icon is not $name"
grep -q "<launchable type=\"desktop-id\">$name.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $name.desktop"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"

# Where the installed program finds its sound: the configured data folder is not there
# (the files are staged under $stage), so only the folder relative to the program, under
# share, can be it. The build tree's program takes the folder beside it.
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME="$stage/config" XDG_RUNTIME_DIR="$stage/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
[ ! -e "$prefix/share/$name/sound" ] || echo "check-install: note: $prefix/share/$name/sound exists" >&2
report() { LT_REPORT_SOUND_FOLDER=1 "$1" 2>&1 >/dev/null | tail -n 1; }
found=$(report "$bin")
[ "$found" = "$root/share/$name/sound/" ] || fail "the installed program took \"$found\" for its sound folder"
found=$(report "$build/$name")
[ "$found" = "$(cd "$build" && pwd)/sound/" ] || fail "the build's program took \"$found\" for its sound folder"

# The installed program runs: still up after three seconds, with its windows and sound.
set +e
timeout 3 "$bin" >/dev/null 2>"$stage/run.log"
rc=$?
set -e
[ "$rc" = 124 ] || { cat "$stage/run.log" >&2; fail "the installed program ended early (exit $rc)"; }

# Under X the windows' WM_CLASS is the one the desktop entry names, and they carry the icon.
exec 3>"$stage/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$stage/display" ] && break; sleep 0.1; done
[ -s "$stage/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$stage/display")"
QT_QPA_PLATFORM=xcb "$bin" >/dev/null 2>&1 &
program=$!
pids+=("$program")
class=""
for _ in $(seq 100); do
  for w in $(xwininfo -root -children | awk '/^ +0x/{print $1}'); do
    wmclass=$(xprop -id "$w" WM_CLASS 2>/dev/null || true)
    if [[ $wmclass == 'WM_CLASS(STRING) = '* ]]; then
      class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wmclass")
      # The first bytes of the icon are enough to see that there is one.
      [[ $(xprop -id "$w" -len 8 _NET_WM_ICON 2>/dev/null || true) == '_NET_WM_ICON(CARDINAL) = '* ]] ||
        fail "the window $w has no icon"
      break 2
    fi
  done
  sleep 0.1
done
[ -n "$class" ] || fail "no window of the program appeared under Xvfb"
[ "$class" = "$(key StartupWMClass)" ] || fail "WM_CLASS \"$class\" is not the desktop entry's StartupWMClass"

# Its music starts from share/: the mixer keeps the first track's recording open while it
# streams it (SDL's dummy audio driver plays in real time, as a sound card would).
track="$root/share/$name/sound/101.ogg"
playing=""
for _ in $(seq 100); do
  for fd in /proc/"$program"/fd/*; do
    [ "$(readlink "$fd" 2>/dev/null)" = "$track" ] && { playing=1; break 2; }
  done
  sleep 0.1
done
[ -n "$playing" ] || fail "the installed program did not open $track for its music"

echo "check-install: the install under $prefix is complete and plays its sound from share/"
