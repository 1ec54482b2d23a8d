#!/usr/bin/env bash
# Starts GAME under a private Xvfb server, waits for its window, asks it to
# close and prints the game's exit status on the last line of output.
# Usage: close-window.sh delete|altf4|zoom GAME
#   delete: WM_DELETE_WINDOW, what a window manager sends for the close button
#   altf4:  the Alt+F4 keys sent to the window
#   zoom:   the key 2 first (the window reopens zoomed), then WM_DELETE_WINDOW
# Each window seen is described as "window ID: NAME WxH at X,Y". Every wait
# and its limit is in window-session.sh.
# Exit status: the game's, or 90+ when the set-up itself failed.
set -u
mode=$1
game=$2
here=$(cd "$(dirname "$0")" && pwd)
script=close-window

source "$here/window-session.sh"
start_private_xvfb

start_game "$game"

# The window is found again before each request, once it has settled.
pattern='^Varnholt'
settled_window "$start_limit" "$pattern" || exit 92

key() { xdotool key --window "$2" "$1"; }
send_close() { "$python" "$here/send-close.py" "$1"; }

# Let the game reach its frame loop before sending anything.
sleep 1
if [ "$mode" = zoom ]; then
  # The key goes once. The game reopens its window on the key's press, so
  # xdotool can find the window gone when it sends the release and report a
  # failure although the key went; sent again, the key would reach the game
  # as still held and do nothing. Only a window still there unchanged did
  # not get it, and is sent the key again.
  before=$look
  for attempt in 1 2 3; do
    key 2 "$window" 2>/dev/null && break
    window_changed && break
  done
  # The game answers the key: the window it went to goes away. The first
  # window to settle after that (opening one takes long under the
  # sanitizers) must be the zoomed one.
  await "$answer_limit" "an answer to the key 2 from $before" window_changed || exit 96
  pattern='^Varnholt \(Zoomed 2x\)$'
  settled_window "$start_limit" "$pattern" "$before" || exit 96
  mode=delete
fi
case $mode in
  delete) on_settled_window "$pattern" send_close || exit 93 ;;
  altf4) on_settled_window "$pattern" key alt+F4 || exit 93 ;;
  *) echo "close-window: unknown mode $mode"; exit 94 ;;
esac

finish_with_game_status
