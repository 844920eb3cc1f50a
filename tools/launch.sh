#!/usr/bin/env bash
# Starts the game. Options go to the game (see --help). Unless the game is told to play offline
# or on another server, the stand-in server runs beside it, keeping its accounts under the
# user's data folder, and is stopped when the game ends. The executables are taken from
# TALUMA_BIN, else from the folder this script is in (an installed game's bin folder).
set -euo pipefail
bin="${TALUMA_BIN:-$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)}"
if [ ! -x "$bin/taluma" ]; then
  echo "There is no game to start: $bin holds no taluma executable." >&2
  exit 1
fi

# The address the bundled server listens on (TALUMA_LISTEN moves it, as the CI's smoke run does).
listen="${TALUMA_LISTEN:-127.0.0.1:7780}"
data="${XDG_DATA_HOME:-$HOME/.local/share}/taluma"
own_server=1
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --server | --server=* | --offline | --help | -h | --version) own_server=0 ;;
    --data-dir) data="${args[i + 1]:-$data}" ;;
    --data-dir=*) data="${args[i]#--data-dir=}" ;;
  esac
done

if ((own_server)); then
  server_data="$data/server"
  mkdir -p "$server_data"
  log="$(mktemp)"
  "$bin/taluma-server" --listen "$listen" --data-dir "$server_data" >"$log" 2>&1 &
  server=$!
  stop_server() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -f "$log"
  }
  trap stop_server EXIT
  for _ in $(seq 100); do
    grep -q "listening on" "$log" && break
    if ! kill -0 "$server" 2>/dev/null; then
      echo "The game's server did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
  if ! grep -q "listening on" "$log"; then
    echo "The game's server did not answer in time:" >&2
    cat "$log" >&2
    exit 1
  fi
fi

# Not exec: the server is stopped once the game has ended. The game runs in the background so
# that an interrupt or a termination of this script reaches it as a request to quit (it then
# saves its settings), and the script waits for it before stopping the server.
if ((own_server)); then
  "$bin/taluma" --server "ws://$listen/ws" "$@" &
else
  "$bin/taluma" "$@" &
fi
game=$!
trap 'kill -TERM "$game" 2>/dev/null || true' INT TERM HUP
status=0
while kill -0 "$game" 2>/dev/null; do
  if wait "$game"; then status=0; else status=$?; fi
done
exit "$status"
