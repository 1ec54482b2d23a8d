#!/usr/bin/env bash
# Starts GAME under a private Xvfb server, waits for its window, asks it to
# close and prints the game's exit status on the last line of output.
# Usage: close-window.sh delete|altf4 GAME
#   delete: WM_DELETE_WINDOW, what a window manager sends for the close button
#   altf4:  the Alt+F4 keys sent to the window
# Exit status: the game's, or 90+ when the set-up itself failed.
set -u
mode=$1
game=$2
here=$(cd "$(dirname "$0")" && pwd)

# A free display number: no lock file and no socket.
display=""
for n in $(seq 93 250); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "close-window: no free display number"; exit 90; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
}
trap cleanup EXIT
export DISPLAY=$display

for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "close-window: Xvfb did not start on $display"; exit 91; }

"$game" &
game_pid=$!

window=""
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name '^Varnholt' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "close-window: no Varnholt window appeared"
  kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid"; echo "game exited early with status $?"; }
  exit 92
fi
echo "close-window: window $window: $(xdotool getwindowname "$window")"

# Let the game reach its frame loop before asking it to close.
sleep 1
case $mode in
  delete) python3 "$here/send-close.py" "$window" || exit 93 ;;
  altf4) xdotool key --window "$window" alt+F4 || exit 93 ;;
  *) echo "close-window: unknown mode $mode"; exit 94 ;;
esac

for _ in $(seq 200); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game_pid" 2>/dev/null; then
  echo "close-window: the game did not end within 20 s"
  exit 95
fi
wait "$game_pid"
status=$?
game_pid=""
echo "exit status $status"
exit "$status"
