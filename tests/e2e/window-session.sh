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
