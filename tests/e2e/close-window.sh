#!/usr/bin/env bash
# Starts GAME under a private Xvfb server, waits for its window, asks it to
# close and prints the game's exit status on the last line of output.
# Usage: close-window.sh delete|altf4|zoom GAME
#   delete: WM_DELETE_WINDOW, what a window manager sends for the close button
#   altf4:  the Alt+F4 keys sent to the window
#   zoom:   the key 2 first (the window reopens zoomed), then WM_DELETE_WINDOW
# Each window seen is described as "window ID: NAME WxH at X,Y".
# Exit status: the game's, or 90+ when the set-up itself failed.
set -u
mode=$1
game=$2
here=$(cd "$(dirname "$0")" && pwd)
script=close-window

source "$here/window-session.sh"
start_private_xvfb

start_game "$game"

# Generous waits: a sanitizer build on a busy machine starts slowly. The
# window is found again before each request, once it has settled.
pattern='^Varnholt'
if ! window=$(settled_window "$pattern"); then
  echo "close-window: no Varnholt window appeared"
  kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid"; echo "game exited early with status $?"; }
  exit 92
fi
describe() {
  local geometry
  geometry=$(xwininfo -id "$1")
  local x y w h
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
  w=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
  h=$(sed -n 's/^ *Height: *//p' <<<"$geometry")
  echo "window $1: $(xdotool getwindowname "$1") ${w}x${h} at $x,$y"
}
describe "$window"

key() { xdotool key --window "$2" "$1"; }
send_close() { python3 "$here/send-close.py" "$1"; }

# Let the game reach its frame loop before sending anything.
sleep 1
if [ "$mode" = zoom ]; then
  on_settled_window "$pattern" key 2 || exit 93
  pattern='^Varnholt \(Zoomed 2x\)$'
  window=$(settled_window "$pattern") || { echo "close-window: the window did not reopen zoomed"; exit 96; }
  describe "$window"
  mode=delete
fi
case $mode in
  delete) on_settled_window "$pattern" send_close || exit 93 ;;
  altf4) on_settled_window "$pattern" key alt+F4 || exit 93 ;;
  *) echo "close-window: unknown mode $mode"; exit 94 ;;
esac

finish_with_game_status
