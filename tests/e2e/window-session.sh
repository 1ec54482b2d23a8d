# Sourced by the window scripts (close-window.sh, play-window.sh): a private
# Xvfb server for one game, the game started on it, its windows found once
# they have settled, and the waits for what the game does. Each function's
# messages start with $script, the name of the script that sourced this file.

# How long each kind of wait may last, in seconds of the clock. A wait also
# ends as soon as what it waits for can no longer come: the server or the
# game has exited, the window it watches is gone, or a window of another
# name has settled; its message names what it awaited and says which.
# - setup: Xvfb has reported its display and answers on it; the opening's
#   watcher has begun.
# - start: a window of the game has settled after the game started (or, in
#   play-window, the opening has reached the pass the watcher looks for), or
#   after its old window went away on a key. Generous: under
#   ThreadSanitizer on a busy machine the first window takes about 20 s and
#   the opening's pass 251 about 25 s.
# - answer: the running game does what it was asked: the window a key went
#   to has gone (the zoom key reopens it), the game has ended after a close
#   request, it has written the sound asked for.
setup_limit=30
start_limit=90
answer_limit=20

# The system's Python (the helpers need only its standard library): an
# interpreter manager's shim on PATH can take seconds to start under load.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# Starts Xvfb on a free display and exports DISPLAY; makes the scratch
# folder $work. On exit the game and the helpers in $helpers (those still
# running) and the server are stopped and $work is removed. Xvfb picks a free
# display number itself and reports it, so that tests running side by side
# never share a server.
# -noreset: by default the server resets when its last client (the xdpyinfo
# probe below) leaves, and a game connecting during that reset would find
# no display.
start_private_xvfb() {
  work=$(mktemp -d)
  game_pid="" game_status="" server_status="" helpers=""
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  trap stop_private_xvfb EXIT
  await "$setup_limit" "Xvfb's display number" test -s "$work/display" || exit 90
  export DISPLAY=":$(head -n1 "$work/display")"
  await "$setup_limit" "an answer from Xvfb on $DISPLAY" display_answers || exit 91
}

display_answers() { xdpyinfo >/dev/null 2>&1; }

stop_private_xvfb() {
  [ -n "$game_pid" ] && [ -z "$game_status" ] && kill "$game_pid" 2>/dev/null
  for helper in $helpers; do kill "$helper" 2>/dev/null; done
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

# True once the game has exited; its exit status is then in $game_status.
game_exited() {
  [ -n "$game_status" ] && return 0
  [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null || return 1
  wait "$game_pid"
  game_status=$?
}

# True once the server has exited; its exit status is then in $server_status.
server_exited() {
  [ -n "$server_status" ] && return 0
  kill -0 "$xvfb" 2>/dev/null && return 1
  wait "$xvfb"
  server_status=$?
}

# await LIMIT WHAT CHECK...: runs CHECK every 0.1 s until it succeeds, for
# at most LIMIT seconds of the clock (however long each check takes). A
# CHECK status of 1 means "not yet"; any other failing status means "never",
# with the reason in $never. When the wait ends without WHAT (CHECK said
# never, the server or the game has exited, or the limit is reached), prints
# "$script: awaiting WHAT: REASON" and returns 1.
await() {
  local limit=$1 what=$2 deadline check reason
  shift 2
  never=""
  deadline=$((${EPOCHREALTIME//[!0-9]/} + limit * 1000000))  # microseconds of the clock
  while :; do
    "$@"
    check=$?
    [ "$check" -eq 0 ] && return 0
    if [ "$check" -ne 1 ]; then
      reason=$never
    elif server_exited || game_exited; then
      # What the wait awaits may have come just before the exit (or be the
      # game's exit itself): look once more before giving up.
      "$@" && return 0
      if [ -n "$server_status" ]; then
        reason="Xvfb exited with status $server_status"
      else
        reason="the game exited with status $game_status"
      fi
    elif [ "${EPOCHREALTIME//[!0-9]/}" -ge "$deadline" ]; then
      reason="not within $limit s"
    else
      sleep 0.1
      continue
    fi
    echo "$script: awaiting $what: $reason"
    return 1
  done
}

# Sets $look to "window ID: NAME WxH at X,Y" for the game's newest visible
# window, and $look_name to its NAME; status 1 when it has none.
look_at_window() {
  local ids id info line x="" y="" w="" h=""
  look="" look_name=""
  ids=$(xdotool search --all --pid "$game_pid" --onlyvisible 2>/dev/null)
  id=${ids##*$'\n'}
  [ -n "$id" ] || return 1
  info=$(xwininfo -id "$id" 2>/dev/null) || return 1
  # Read in the shell: a look is taken ten times a second on a busy machine.
  while IFS= read -r line; do
    case $line in
      'xwininfo: Window id: '*'"'*) look_name=${line#*\"} look_name=${look_name%\"} ;;
      *'Absolute upper-left X:'*) x=${line##* } ;;
      *'Absolute upper-left Y:'*) y=${line##* } ;;
      *'Width:'*) w=${line##* } ;;
      *'Height:'*) h=${line##* } ;;
    esac
  done <<<"$info"
  look="window $id: $look_name ${w}x${h} at $x,$y"
}

# One look of the wait for a settled window: true once the same window,
# with the same name, place and size, has been seen in four looks in a row
# (0.1 s apart). SDL may make a window, show it and replace it at once (to
# give it the visual its renderer needs), so the first window found can be
# gone a moment later. A window described as $not_look does not count.
settled_look() {
  if ! look_at_window || [ "$look" = "$not_look" ]; then
    last_look="" looks=0
    return 1
  fi
  [ "$look" = "$last_look" ] && looks=$((looks + 1)) || looks=1
  last_look=$look
  [ "$looks" -ge 4 ] || return 1
  [[ "$look_name" =~ $pattern ]] && return 0
  never="the game's window settled as $look"
  return 2
}

# settled_window LIMIT PATTERN [NOT]: waits for the game's window to settle
# (see settled_look), other than the one described as NOT, and sets $window
# to its id and prints its description; its name must match the pattern
# PATTERN (a window of another name ends the wait at once). Status 1 when it
# does not come.
settled_window() {
  local pattern=$2 not_look=${3:-} last_look="" looks=0
  if ! await "$1" "a settled game window named $pattern" settled_look; then
    [ -z "$never" ] && look_at_window && echo "$script: the game shows $look"
    return 1
  fi
  window=${look#window }
  window=${window%%:*}
  echo "$look"
}

# True once the game's window is no longer the one described as $before: it
# is gone, or another window or another name, place or size shows.
window_changed() { ! look_at_window || [ "$look" != "$before" ]; }

# on_settled_window PATTERN COMMAND...: runs "COMMAND... $window"; should it
# fail (the window went away under it), finds the settled window of pattern
# PATTERN afresh and runs it again, three times in all. A game that has
# ended meanwhile (a close request that did its work before the command was
# through) is left to finish_with_game_status.
on_settled_window() {
  local pattern=$1
  shift
  for attempt in 1 2 3; do
    if [ "$attempt" -gt 1 ]; then
      game_exited && return 0
      settled_window "$answer_limit" "$pattern" || return 1
    fi
    "$@" "$window" && return 0
  done
  return 1
}

# Waits for the game to end after a close request, prints "exit status N"
# and exits with the game's status.
finish_with_game_status() {
  if ! await "$answer_limit" "end of the game after the close request" game_exited; then
    look_at_window && echo "$script: the game still shows $look" || echo "$script: the game's window is gone"
    exit 95
  fi
  echo "exit status $game_status"
  exit "$game_status"
}
