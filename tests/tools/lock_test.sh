#!/usr/bin/env bash
# Two copies of the real program, started by an ordinary user beside each other, whatever root or
# anyone else has left where the lock file goes:  lock_test.sh PROGRAM
# It needs root, to leave root's files there and to play as another user; elsewhere it is skipped.
# The second copy always says that the game is running, and nothing outside the folder is touched.
set -euo pipefail

game=$1
close_window=$(dirname "$0")/close_window.py
if ((EUID != 0)) || ! command -v setpriv >/dev/null; then
  echo "skipped: needs root and setpriv"
  exit 77
fi
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
chmod 711 "$scratch"
user=65534
home=$scratch/home
data=$home/.local/share/velmora
outside=$scratch/outside

unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME
export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $*"
  cat "$scratch"/log.* 2>/dev/null
  exit 1
}

source "$(dirname "$0")/../support/eventually.sh"

ended() { ! kill -0 "$1" 2>/dev/null; }

# closed WINDOW PID: asks the window to close, and whether its program has ended half a second on.
closed() {
  "$close_window" "$1" 2>/dev/null || true
  sleep 0.5
  ended "$2"
}

# As the ordinary user, in their own home, in the process itself so that its id is the game's.
as_user=(env "HOME=$home" "XDG_RUNTIME_DIR=$home/run"
  setpriv --reuid=$user --regid=$user --clear-groups)

# The user must reach the build as they would an installed game.
if ! "${as_user[@]}" test -x "$game" -a -r "$(dirname "$game")/assets"; then
  echo "skipped: $game is out of another user's reach"
  exit 77
fi

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY

# The outside of the data folder: what a link leads to, and a file of root's.
fresh_home() {
  rm -rf "$home" "$outside"
  install -d -o $user -g $user "$home" "$home/run" "$home/.local" "$home/.local/share" "$data"
  install -d -o $user -g $user "$outside"
  echo "root's" >"$scratch/root-file"
  chmod 600 "$scratch/root-file"
}

# outside_seen: what there is outside the data folder, to be the same after play.
outside_seen() { find "$outside" "$scratch/root-file" -printf '%p %s %T@ %m %u\n' | sort; }

# two_copies CASE: the user starts a copy, and a second beside it, which must refuse.
two_copies() {
  local before first second status=0
  before=$(outside_seen)
  : >"$scratch/log.first"
  "${as_user[@]}" "$game" 2>"$scratch/log.first" &
  first=$!
  eventually grep -q 'ad loaded' "$scratch/log.first"
  "${as_user[@]}" "$game" 2>"$scratch/log.second" &
  second=$!
  eventually grep -q "already running" "$scratch/log.second"
  eventually test "$(xdotool search --all --pid "$second" --name '^Velmora$' | wc -l)" -ge 1
  # A close asked for before the window heeds it would be lost, so it is asked for until it ends.
  eventually closed "$(xdotool search --all --pid "$second" --name '^Velmora$' | head -1)" "$second"
  wait "$second" || status=$?
  [[ $status == 1 ]] || fail "$1: the second copy ended with status $status"
  kill -0 "$first" || fail "$1: the first copy did not outlive the second"
  ! grep -q 'cannot lock' "$scratch/log.first" || fail "$1: the first copy played unguarded"
  kill -s TERM "$first"
  wait "$first" || fail "$1: the first copy ended with status $?"
  [[ $(outside_seen) == "$before" ]] || fail "$1: something outside the data folder changed"
  [[ ! -e $outside/made ]] || fail "$1: a link was followed out of the folder"
  echo "ok: $1"
}

# The likeliest road: one run under sudo that kept the user's HOME, then the user's own.
fresh_home
HOME=$home XDG_RUNTIME_DIR=$home/run "$game" 2>"$scratch/log.root" &
root_copy=$!
eventually grep -q 'ad loaded' "$scratch/log.root"
kill -s TERM "$root_copy"
wait "$root_copy" || fail "the run as root ended with status $?"
rm -f "$data/VKD.json"
two_copies "after a run as root"

# lock_file_is CASE COMMAND...: what COMMAND leaves where the lock file goes, as root.
lock_file_is() {
  local what=$1
  shift
  fresh_home
  "$@"
  two_copies "$what"
}
lock_file_is "a file of root's that only root may read" \
  install -m 600 /dev/null "$data/velmora.lock"
lock_file_is "a file of the user's that may only be read" \
  install -m 400 -o $user /dev/null "$data/velmora.lock"
lock_file_is "a folder of root's" install -d -m 700 "$data/velmora.lock"
lock_file_is "a link to itself" ln -s velmora.lock "$data/velmora.lock"
lock_file_is "a link to nothing" ln -s "$outside/made" "$data/velmora.lock"
lock_file_is "a link to a file of root's" ln -s "$scratch/root-file" "$data/velmora.lock"
