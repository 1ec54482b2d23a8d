#!/usr/bin/env bash
# Starts GAME under a private Xvfb server, watches its opening up to pass
# 251 and lets it play on until the file WATCH (what an audio driver writing
# to a file has written) has grown by BYTES bytes more, then asks it to
# close with WM_DELETE_WINDOW.
# Usage: play-window.sh GAME WATCH BYTES
# Prints "bars closed at byte N" (WATCH's size when the opening's black bars
# have slid fully in, on its pass 251; see watch-window.py) and the game's
# exit status on the last line.
# Exit status: the game's, or 90+ when the set-up itself failed.
set -u
game=$1
watch=$2
bytes=$3
here=$(cd "$(dirname "$0")" && pwd)
script=play-window

size() { stat -c %s "$watch" 2>/dev/null || echo 0; }

source "$here/window-session.sh"
start_private_xvfb

# The watch begins before the game and ends on the opening's pass 251.
python3 "$here/watch-window.py" "$watch" "$work/ready" 120 >"$work/found" &
watcher=$!
for _ in $(seq 300); do [ -e "$work/ready" ] && break; sleep 0.01; done

start_game "$game"

if ! wait "$watcher"; then
  echo "play-window: the opening's pictures did not appear"
  kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid"; echo "game exited early with status $?"; }
  exit 92
fi
read -r window seen_bytes <"$work/found"
echo "bars closed at byte $seen_bytes"

bytes=$((seen_bytes + bytes))
for _ in $(seq 1200); do
  [ "$(size)" -ge "$bytes" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done
[ "$(size)" -ge "$bytes" ] || { echo "play-window: $watch holds $(size) of $bytes bytes"; exit 97; }
python3 "$here/send-close.py" "$window" || exit 93

finish_with_game_status
