#!/usr/bin/env bash
# Times `./play` on built trees, a second start: from the command to the first frame with the
# map in it, which the game logs. Each tree gets a data folder, a port and a display of its own;
# an untimed first start makes its guest account and hero, and then the trees are started in
# turn, RUNS times each, every start ended as a player quits.
#   tools/start_time.sh [-n RUNS] [TREE...]   the trees default to this one
# Set DISPLAY_NUMBER to choose the virtual display (default: the first free from :90), and
# KEEP_LOGS to a folder to keep each start's log there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=5
if [ "${1:-}" = "-n" ]; then
  runs="$2"
  shift 2
fi
trees=("$@")
((${#trees[@]})) || trees=("$root")
for tree in "${trees[@]}"; do
  [ -x "$tree/play" ] || { echo "start_time: $tree has no ./play" >&2; exit 2; }
done

work="$(mktemp -d)"
pids=()
game=""
cleanup() {
  if [ -n "$game" ]; then stop; fi
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "${KEEP_LOGS:-}" ]; then cp "$work"/*.log "$KEEP_LOGS"/ || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

display="${DISPLAY_NUMBER:-}"
if [ -z "$display" ]; then
  for n in $(seq 90 190); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display="$n"; break; fi
  done
fi
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 540x960x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export SDL_AUDIODRIVER=dummy TALUMA_JOBS="${TALUMA_JOBS:-3}"

now() { date +%s.%N; }
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
# start TREE INDEX LOG: ./play of the tree on its own folder and port, in the background.
start() {
  TALUMA_LISTEN="127.0.0.1:${ports[$2]}" "$1/play" --data-dir "$work/data$2" >"$3" 2>&1 &
  game=$!
}
# Ends the game as a quit from the desktop does, and waits for its server to stop.
stop() {
  kill -TERM "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
}
# Waits up to SECONDS for the log to say the map is on screen.
map_shown() {
  local deadline=$((SECONDS + $2))
  while ((SECONDS < deadline)); do
    grep -q "the map is on screen" "$1" 2>/dev/null && return 0
    kill -0 "$game" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}
# Presses "create character" on the first start's gate, again every few seconds until the map
# shows: the press only lands once the guest account is signed in.
first_start() {
  local window="" log="$1"
  for _ in $(seq 300); do
    window="$(xdotool search --onlyvisible --name '^Taluma$' 2>/dev/null | head -1)" && [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || return 1
  for _ in $(seq 20); do
    map_shown "$log" 3 && return 0
    # "Create character" sits at 60 % of the width and 86 % of the height of the 9:16 picture.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local h=$HEIGHT w=$((HEIGHT * 9 / 16))
    ((w > WIDTH)) && w=$WIDTH && h=$((WIDTH * 16 / 9))
    xdotool mousemove --window "$window" $(((WIDTH - w) / 2 + w * 60 / 100)) \
      $(((HEIGHT - h) / 2 + h * 86 / 100)) click 1
  done
  map_shown "$log" 3
}

ports=()
for i in "${!trees[@]}"; do
  ports+=("$(free_port)")
  log="$work/first$i.log"
  start "${trees[$i]}" "$i" "$log"
  first_start "$log" || { echo "start_time: ${trees[$i]} never showed the map" >&2; cat "$log" >&2; exit 1; }
  stop
done

declare -A times=()
for run in $(seq "$runs"); do
  for i in "${!trees[@]}"; do
    log="$work/run$i-$run.log"
    begun="$(now)"
    start "${trees[$i]}" "$i" "$log"
    if ! map_shown "$log" 60; then
      echo "start_time: ${trees[$i]} did not show the map in a minute" >&2
      cat "$log" >&2
      exit 1
    fi
    took="$(echo "$(now) - $begun" | bc)"
    own="$(grep -o 'on screen, [0-9]* ms' "$log" | grep -o '[0-9]*')"
    stop
    times[$i]+="$took "
    printf '%s run %d: %.2f s to the map, of which the game %.2f s\n' "${trees[$i]}" "$run" "$took" \
      "$(echo "$own / 1000" | bc -l)"
    sleep 1
  done
done

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in "${!trees[@]}"; do
  read -r -a t <<<"${times[$i]}"
  mapfile -t sorted < <(printf '%s\n' "${t[@]}" | sort -g)
  printf '%s: median %.2f s, min %.2f, max %.2f over %d starts\n' "${trees[$i]}" \
    "${sorted[$((${#sorted[@]} / 2))]}" "${sorted[0]}" "${sorted[-1]}" "${#sorted[@]}"
done
