# Sourced by the window scripts (close-window.sh, play-window.sh): a private
# Xvfb server for one game, the game started on it, and the wait for the
# game's end. Each function's messages start with $script, the name of the
# script that sourced this file.

# Starts Xvfb on a free display and exports DISPLAY; makes the scratch
# folder $work. On exit the game (if still running) and the server are
# stopped and $work is removed. Xvfb picks a free display number itself and
# reports it, so that tests running side by side never share a server.
# -noreset: by default the server resets when its last client (the xdpyinfo
# probe below) leaves, and a game connecting during that reset would find
# no display.
start_private_xvfb() {
  work=$(mktemp -d)
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  game_pid=""
  trap stop_private_xvfb EXIT
  for _ in $(seq 300); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "$script: Xvfb did not start"; exit 90; }
  export DISPLAY=":$(head -n1 "$work/display")"
  for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || { echo "$script: Xvfb does not answer on $DISPLAY"; exit 91; }
}

stop_private_xvfb() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}

# Starts the game executable $1 in the background ($game_pid).
start_game() {
  # Under the sanitizers, leaks inside the X11, GL, D-Bus and ALSA libraries
  # (some of them loaded and unloaded again) are not ours to fix; the
  # headless tests check the game's own memory.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  "$1" &
  game_pid=$!
}

# Prints the id of the game's visible window whose name matches the
# pattern $1 once it has settled: the same window, at the same place and
# size, in four looks in a row 0.1 s apart. SDL may make a window, show it
# and replace it at once (to give it the visual its renderer needs), so the
# first window found can be gone a moment later. Waits up to 120 s; status
# 1 when no window settled or the game ended.
settled_window() {
  local last="" seen=0 id geometry
  for _ in $(seq 1200); do
    id=$(xdotool search --all --pid "$game_pid" --onlyvisible --name "$1" 2>/dev/null | tail -n1)
    geometry=""
    [ -n "$id" ] && geometry=$(xwininfo -id "$id" 2>/dev/null | grep -E '^ *(Absolute upper-left [XY]|Width|Height):')
    if [ -z "$geometry" ]; then
      last="" seen=0
    elif [ "$id $geometry" = "$last" ]; then
      seen=$((seen + 1))
      [ "$seen" -ge 3 ] && { echo "$id"; return 0; }
    else
      last="$id $geometry" seen=0
    fi
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Runs the command "$2 ... $window"; should it fail (the window went away
# under it), finds the settled window of pattern $1 afresh into $window and
# runs it again, three times in all. A game that has ended meanwhile (a
# close request that did its work before the command was through) is left
# to finish_with_game_status.
on_settled_window() {
  local pattern=$1
  shift
  for attempt in 1 2 3; do
    if [ "$attempt" -gt 1 ]; then
      kill -0 "$game_pid" 2>/dev/null || return 0
      window=$(settled_window "$pattern") || return 1
    fi
    "$@" "$window" && return 0
  done
  return 1
}

# Waits up to 60 s for the game to end, prints "exit status N" and exits
# with the game's status.
finish_with_game_status() {
  for _ in $(seq 600); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    echo "$script: the game did not end within 60 s"
    exit 95
  fi
  wait "$game_pid"
  local status=$?
  game_pid=""
  echo "exit status $status"
  exit "$status"
}
