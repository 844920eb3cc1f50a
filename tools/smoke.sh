#!/usr/bin/env bash
# The real game beside the real server, started as ./play starts them, in a window on a virtual
# display: the first start signs in as a guest, a press on "create character" makes a hero on
# the server, and two presses of Escape on the map quit the game as a player quits it; the game
# must leave with status 0, having saved its settings and stopped its server.
#   tools/smoke.sh [BIN]   the folder of taluma, taluma-server and taluma-play or launch.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$root/build/release/bin}"
launcher="$bin/taluma-play"
[ -x "$launcher" ] || launcher="$root/tools/launch.sh"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "smoke: $*" >&2
  [ -n "${DISPLAY:-}" ] && import -window root "$root/build/smoke-failed.png" 2>/dev/null || true
  echo "--- game and server log" >&2
  cat "$work/game.log" >&2 || true
  exit 1
}

# A display and a port of our own.
for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    export DISPLAY=":$n"
    break
  fi
done
Xvfb "$DISPLAY" -screen 0 540x960x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
db="$work/data/server/taluma.db"
count() {
  python3 - "$db" "$1" <<'PY' 2>/dev/null || echo 0
import sqlite3, sys
print(sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True).execute("select count(*) from " + sys.argv[2]).fetchone()[0])
PY
}
waitFor() {  # waitFor SECONDS DESCRIPTION COMMAND...
  local seconds="$1" what="$2"
  shift 2
  for _ in $(seq $((seconds * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  fail "$what"
}
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.1; done

TALUMA_BIN="$bin" TALUMA_LISTEN="127.0.0.1:$port" SDL_AUDIODRIVER=dummy \
  "$launcher" --data-dir "$work/data" >"$work/game.log" 2>&1 &
launch=$!

window=""
findWindow() { window="$(xdotool search --onlyvisible --name '^Taluma$' 2>/dev/null | head -1)"; [ -n "$window" ]; }
waitFor 60 "no game window appeared" findWindow
guest() { [ "$(count accounts)" -ge 1 ]; }
waitFor 30 "the game did not sign in as a guest" guest
sleep 2

# "Create character" sits at 60 % of the width and 86 % of the height of the 9:16 picture.
eval "$(xdotool getwindowgeometry --shell "$window")"
pictureH=$HEIGHT
pictureW=$((HEIGHT * 9 / 16))
((pictureW > WIDTH)) && pictureW=$WIDTH && pictureH=$((WIDTH * 16 / 9))
x=$(((WIDTH - pictureW) / 2 + pictureW * 60 / 100))
y=$(((HEIGHT - pictureH) / 2 + pictureH * 86 / 100))
xdotool mousemove --window "$window" "$x" "$y" click 1
hero() { [ "$(count characters)" -ge 1 ]; }
waitFor 30 "no hero was created on the server" hero
sleep 2
import -window root "$root/build/smoke-map.png" 2>/dev/null || true

# An installed game reads the art and sound installed beside it.
if [ "$launcher" = "$bin/taluma-play" ]; then
  grep -q "art from $(dirname "$bin")/share/taluma/art" "$work/game.log" || fail "the installed game read art from elsewhere"
fi

game="$(pgrep -P "$launch" -x taluma || true)"
[ -n "$game" ] || fail "the game is not running"

# Quitting as a player does: Back twice within 2 s on the map, typed on the keyboard under the
# pointer that pressed "create character". The new hero's first atlas page may still cover the
# map, so the first pair can go to closing it; each pair is sent after the 2 s window of the last
# one, so a lost press shows as a game that never quits.
gone() { ! kill -0 "$launch" 2>/dev/null; }
pairs=0
for _ in 1 2 3; do
  pairs=$((pairs + 1))
  xdotool key Escape Escape 2>/dev/null || true
  for _ in $(seq 15); do
    gone && break 2
    sleep 0.2
  done
done
if ! gone; then
  import -window root "$root/build/smoke-failed.png" 2>/dev/null || true
  # Only so that nothing is left running: the smoke has failed already.
  kill -TERM "$game" 2>/dev/null || true
  for _ in $(seq 50); do gone && break; sleep 0.2; done
  fail "two presses of Escape on the map did not quit the game"
fi
status=0
wait "$launch" || status=$?
((status == 0)) || fail "the game left with status $status"
if pgrep -f "taluma-server --listen 127.0.0.1:$port" >/dev/null; then
  fail "the server was left running"
fi
grep -q '"taluma.net.character@' "$work/data/settings.json" || fail "the settings were not saved"
echo "smoke: a hero was made on the server, and two Backs on the map quit the game cleanly ($pairs pairs of presses)"
