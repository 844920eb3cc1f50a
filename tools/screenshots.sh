#!/usr/bin/env bash
# Draws the README's four pictures again from the game as it is: runs the tour's English leg at
# 9:16 and turns four of its captures into docs/screenshots/*.jpg at 540 × 960.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh" release
cd "$root"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --preset release -R 'Tour\.EveryScreen/en_916 '
captures=build/release/captures/en
for pair in map:map_after_leaving briefing:briefing_boss fight:fight_boss character:character; do
  shots=("$captures"/tour_916_??_"${pair#*:}".png)
  [ -e "${shots[0]}" ] || { echo "screenshots: the tour drew no ${pair#*:}" >&2; exit 1; }
  convert "${shots[0]}" -resize 540x960 -strip -quality 85 "docs/screenshots/${pair%%:*}.jpg"
done
echo "screenshots: docs/screenshots/ drawn from $captures"
