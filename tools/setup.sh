#!/usr/bin/env bash
# Shared by ./play and ./test: installs the Debian packages that are missing from
# tools/packages.txt, then configures and builds one preset.
# usage: tools/setup.sh PRESET [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="$1"; shift

mapfile -t wanted < <(grep -v '^\s*#' "$root/tools/packages.txt" | sed '/^\s*$/d')
# One query for them all: a package dpkg has never heard of is missing too, and only named on
# its error stream, which is not read.
declare -A installed=()
while read -r pkg status; do
  [ "$status" = "installed" ] && installed["$pkg"]=1
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
fresh_packages=""
for pkg in "${wanted[@]}"; do
  [ -n "${installed[$pkg]:-}" ] || missing+=("$pkg")
done
if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  # sudo starts from a clean environment, so the front end is set on the command itself.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fresh_packages=1
fi

jobs="${TALUMA_JOBS:-$(nproc)}"
cd "$root"
# A configured tree reconfigures itself when a build finds a CMake file changed. Only a new tree,
# one whose last configure did not finish, changed presets, or packages a configure may have
# found missing need it here. The stamp marks the last configure that finished: CMake leaves its
# cache untouched when nothing in it changed, so the cache's own time cannot tell.
build="build/$preset"
stamp="$build/presets.stamp"
if [ ! -f "$build/build.ninja" ] || [ ! -f "$build/CMakeCache.txt" ] || [ ! -f "$stamp" ] ||
  [ CMakePresets.json -nt "$stamp" ] || [ -n "$fresh_packages" ]; then
  rm -f "$stamp"
  cmake --preset "$preset" >/dev/null
  touch "$stamp"
fi
cmake --build --preset "$preset" -j "$jobs" ${1:+--target "$@"}
