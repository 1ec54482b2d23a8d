#!/usr/bin/env bash
# Starts GAME under a private Xvfb server, watches its opening up to pass
# 251 and lets it play on until the file WATCH (what an audio driver writing
# to a file has written) has grown by BYTES bytes more, then asks it to
# close with WM_DELETE_WINDOW.
# Usage: play-window.sh GAME WATCH BYTES
# Prints "bars closed at byte N" (WATCH's size when the opening's black bars
# have slid fully in, on its pass 251; see watch-window.py) and the game's
# exit status on the last line. Every wait and its limit is in
# window-session.sh.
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
"$python" "$here/watch-window.py" "$watch" "$work/ready" "$start_limit" >"$work/found" &
watcher=$!
helpers=$watcher
watch_begun() {
  [ -e "$work/ready" ] && return 0
  kill -0 "$watcher" 2>/dev/null && return 1
  never="the watcher ended: $(cat "$work/found")"
  return 2
}
await "$setup_limit" "the beginning of the opening's watch" watch_begun || exit 92

start_game "$game"

watch_ended() {
  kill -0 "$watcher" 2>/dev/null && return 1
  wait "$watcher" && return 0
  never=$(cat "$work/found")
  return 2
}
await "$start_limit" "the opening's pass 251 in the window" watch_ended || exit 92
read -r window seen_bytes <"$work/found"
echo "bars closed at byte $seen_bytes"

bytes=$((seen_bytes + bytes))
grown() {
  [ "$(size)" -ge "$bytes" ] && return 0
  xwininfo -id "$window" >/dev/null 2>&1 && return 1
  never="the window $window is gone"
  return 2
}
await "$answer_limit" "$bytes bytes in $watch" grown || { echo "play-window: $watch holds $(size) bytes"; exit 97; }
send_close() { "$python" "$here/send-close.py" "$1"; }
on_settled_window '^Varnholt' send_close || exit 93

finish_with_game_status
