#!/usr/bin/env bash
# Installs the release build into a temporary prefix and checks that the game there has what it
# needs: the executables, the launcher, the baked art and sound, the desktop entry and its icon.
# With --keep PREFIX it installs into PREFIX and leaves it for the smoke run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
prefix=""
if [ "${1:-}" = "--keep" ]; then
  prefix="$2"
else
  prefix="$(mktemp -d)"
  trap 'rm -rf "$prefix"' EXIT
fi
cmake --install build/release --prefix "$prefix" >/dev/null

missing=0
need() {
  if [ ! -e "$prefix/$1" ]; then
    echo "install: $1 is missing" >&2
    missing=1
  fi
}
need bin/taluma
need bin/taluma-server
need bin/taluma-play
need share/applications/taluma.desktop
need share/icons/hicolor/256x256/apps/taluma.png
need share/taluma/art/manifest.json
need share/taluma/audio/sfx
need share/taluma/audio/music
# Every page the manifest names is there.
while read -r page; do
  need "share/taluma/art/$page"
done < <(grep -o '"file": "[^"]*"' "$prefix/share/taluma/art/manifest.json" | cut -d'"' -f4)
((missing == 0)) || exit 1

"$prefix/bin/taluma" --version >/dev/null
# The menu starts the launcher of this prefix by its full path.
entry="$prefix/share/applications/taluma.desktop"
grep -qxF "Exec=\"$prefix/bin/taluma-play\"" "$entry" || {
  echo "install: the desktop entry does not start $prefix/bin/taluma-play" >&2
  exit 1
}
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry"
fi
echo "install: the game in $prefix is whole"
