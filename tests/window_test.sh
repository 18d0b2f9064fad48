#!/usr/bin/env bash
# Plays the real program in a real window on a private X server:  window_test.sh PROGRAM
set -euo pipefail

game=$1
close_window=$(dirname "$0")/tools/close_window.py
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
save=$scratch/data/velmora/VKD.json

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
# No sound device, and the graphics driver's own leaks are not ours to find.
export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $*"
  cat "$scratch/log" "$save" 2>/dev/null
  exit 1
}

source "$(dirname "$0")/support/eventually.sh"

# refuses MESSAGE PROGRAM: it must end by itself, saying why.
refuses() {
  local status=0
  timeout 60 "$2" 2>"$scratch/log" || status=$?
  [[ $status == 1 ]] && grep -q "$1" "$scratch/log" || fail "no refusal with '$1' (status $status)"
}

launch() {
  : >"$scratch/log"
  "$game" 2>"$scratch/log" &
  pid=$!
  # The advertisements load once frames are running.
  eventually grep -q 'ad loaded' "$scratch/log"
  window=$(xdotool search --name '^Velmora$')
}

tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

end_by() {
  # Let the last tap arrive first.
  sleep 2
  kill -s "$1" "$pid"
  wait "$pid" || fail "exit status $? after SIG$1"
}

saved() { grep -qs "$1" "$save"; }

ended() { ! kill -0 "$1" 2>/dev/null; }

# files: what is in the data folder, down to the nanosecond of each change.
files() { find "$scratch/data" -printf '%p %s %T@ %C@ %m\n' 2>/dev/null | sort; }

refuses 'cannot open a display' "$game"

# Only a full path is taken for a home folder. As root, a user unknown to the system has no other.
if ((EUID == 0)) && ! getent passwd 4242 >/dev/null; then
  # A copy that the stranger may run, wherever the build is.
  chmod 711 "$scratch"
  install -D -m 755 "$game" "$scratch/stranger/velmora"
  HOME=relative setpriv --reuid=4242 --regid=4242 --clear-groups \
    env -u XDG_DATA_HOME "$scratch/stranger/velmora" 2>"$scratch/log" &&
    fail "started with no home folder"
  grep -q 'cannot find your home folder' "$scratch/log" || fail "no word of the home folder"
  [[ ! -e relative ]] || fail "wrote below a relative HOME"
fi

# start_display WIDTHxHEIGHTxDEPTH: a private X server of one screen, as DISPLAY.
start_display() {
  rm -f "$scratch/display"
  Xvfb -displayfd 3 -screen 0 "$1" -fbdir "$scratch" -nolisten tcp -noreset \
    3>"$scratch/display" 2>/dev/null &
  xvfb=$!
  eventually test -s "$scratch/display"
  DISPLAY=:$(<"$scratch/display")
  export DISPLAY
}

start_display 1280x900x24

mkdir "$scratch/bin"
cp "$game" "$scratch/bin/velmora"
refuses 'assets are missing' "$scratch/bin/velmora"
# A font that is there but cut short is refused as a missing one is, before any play.
cp -rs "$(cd "$(dirname "$game")" && pwd)/assets" "$scratch/bin/assets"
medium=$scratch/bin/assets/fonts/Inter-Medium.otf
head -c 100000 "$(readlink "$medium")" >"$scratch/cut" && mv "$scratch/cut" "$medium"
refuses 'assets are missing or incomplete: cannot open .*Inter-Medium.otf as a typeface' \
  "$scratch/bin/velmora"

# A first run: French, and the 47 lines of the introduction.
launch
tap 805 590
for _ in {1..47}; do tap 640 620; done
[[ ! -e $save ]] || fail "saved before being paused or ended"
end_by TERM
saved '"lang":"fra"' && saved '"quest_tavor":1,' || fail "the introduction was not saved"

# A returning player, in a window half the size with bars above and below: out, settings, hard.
echo '{"lang":"eng","quest_tavor":9,"money":1234}' >"$save"
launch
xdotool windowsize --sync "$window" 640 760
sleep 1
tap 320 525
tap 610 230
tap 476 342

# Losing the focus saves.
xdotool windowfocus --sync "$window"
sleep 1
xdotool windowunmap "$window"
eventually saved '"level":"hard"'
saved '"money":1234' || fail "the progress was lost"

for signal in HUP INT; do
  rm "$save"
  end_by "$signal"
  saved '"lang"' || fail "SIG$signal did not save"
  [[ $signal == INT ]] || launch
done

# second_copy: another copy starts, says in its window that the game is running, and is closed.
second_copy() {
  "$game" 2>"$scratch/second" &
  local second=$! status=0
  eventually grep -q 'already running' "$scratch/second"
  eventually test "$(xdotool search --all --pid "$second" --name '^Velmora$' | wc -l)" -ge 1
  sleep 1
  "$close_window" "$(xdotool search --all --pid "$second" --name '^Velmora$' | head -1)"
  eventually ended "$second"
  wait "$second" || status=$?
  [[ $status == 1 ]] || fail "the second copy ended with status $status"
}

# Only one copy runs at a time.
launch
second_copy
kill -0 "$pid" || fail "the first copy did not outlive the second"
end_by TERM

# A second copy touches no file. The lock is held here by a program that changes nothing.
flock --nonblock --no-fork "$scratch/data/velmora" sleep 600 &
holder=$!
before=$(files)
second_copy
[[ $(files) == "$before" ]] || fail "the second copy touched the data folder"
kill "$holder"

# A save that fails on closing keeps the window open to say so; closing again ends it unsaved.
echo '{"lang":"eng","quest_tavor":9,"money":77}' >"$save"
cp "$save" "$scratch/before"
: >"$scratch/log"
# The limit is on files, so the log goes through a pipe.
(ulimit -f 0 && exec "$game") 2> >(cat >"$scratch/log") &
pid=$!
eventually grep -q 'ad loaded' "$scratch/log"
window=$(xdotool search --all --pid "$pid" --name '^Velmora$' | head -1)
"$close_window" "$window"
eventually grep -q 'cannot save' "$scratch/log"
sleep 1
kill -0 "$pid" || fail "the window closed over a failed save"
"$close_window" "$window"
eventually ended "$pid"
status=0
wait "$pid" || status=$?
[[ $status == 1 ]] || fail "a game that could not save ended with status $status"
[[ $(grep -c 'cannot save' "$scratch/log") == 2 ]] || fail "the second close did not try again"
cmp -s "$save" "$scratch/before" || fail "the save changed"

# A window destroyed by another program ends the game as a lost display does, saved: on a still
# screen, and while the intro's frames are being put into the window.
destroyed() {
  # xdotool itself runs into the window gone, after destroying it.
  xdotool windowclose "$window" 2>/dev/null || true
  eventually ended "$pid"
  status=0
  wait "$pid" || status=$?
  [[ $status == 1 ]] || fail "a game whose window was destroyed ended with status $status"
  grep -q "the game's window has gone away; saving and quitting" "$scratch/log" ||
    fail "no word of the window destroyed"
}
echo '{"lang":"eng","quest_tavor":9,"money":1234}' >"$save"
launch
rm "$save"
destroyed
saved '"money":1234' || fail "nothing saved when the window was destroyed on the home screen"
rm "$save"
launch
tap 805 590
destroyed
saved '"lang":"fra"' || fail "nothing saved when the window was destroyed under a frame"

# The display going away is a quit: it saves, and the game ends with a failure.
rm "$save"
launch
tap 805 590
sleep 1
kill "$xvfb"
eventually ended "$pid"
status=0
wait "$pid" || status=$?
[[ $status != 0 ]] || fail "the game ended well without its display"
saved '"lang":"fra"' || fail "nothing saved when the display went away"

# first_shown: the id of the first window that the game showed, from the X server's own account.
first_shown() {
  awk '/^MapNotify/ { getline; match($0, /window 0x[0-9a-f]+/); print substr($0, RSTART + 7, RLENGTH - 7); exit }' \
    "$scratch/xev"
}

# lit X Y: whether the screen's pixel there is other than black.
lit() {
  python3 - "$scratch/Xvfb_screen0" "$1" "$2" <<'PYTHON'
import struct
import sys

screen = open(sys.argv[1], "rb")
header = struct.unpack(">25I", screen.read(100))  # The XWD format.
start, stride, size = header[0] + header[19] * 12, header[12], header[11] // 8
screen.seek(start + int(sys.argv[3]) * stride + int(sys.argv[2]) * size)
sys.exit(0 if any(screen.read(size)) else 1)
PYTHON
}

# Screens of 16 and 30 bits, whose pixels are not of four bytes, and wider than the renderer's
# largest texture: the game plays and saves on each, and its window keeps the id that it was first
# shown under. Only where the pixels are not of four bytes does it draw into the window, and it says
# so once. A window too wide for a texture is drawn all across.
for screen in 1280x900x16 1280x900x30 20000x11250x24 20000x11250x16; do
  wait "$xvfb" 2>/dev/null || true
  start_display "$screen"
  xev -root -event substructure >"$scratch/xev" 2>/dev/null &
  watcher=$!
  sleep 1
  rm -f "$save"
  launch
  # Window pixels to a thousand design units.
  scale=1000
  if [[ $screen == 20000x* ]]; then
    xdotool windowmove --sync "$window" 0 0
    xdotool windowsize --sync "$window" 20000 11250
    scale=15625
    sleep 2
  fi
  tap $((805 * scale / 1000)) $((590 * scale / 1000))
  if ((scale > 1000)); then
    # The right end of the dialogue's panel.
    eventually lit 19000 9218
  fi
  end_by TERM
  saved '"lang":"fra"' || fail "the language chosen at $screen was not saved"
  kill "$watcher"
  shown=$(first_shown)
  [[ -n $shown && $((shown)) == "$window" ]] ||
    fail "at $screen the window was first shown as $shown, and is $(printf '0x%x' "$window") now"
  fallen_back=$(grep -c 'the renderer draws into the window' "$scratch/log" || true)
  [[ $fallen_back == $([[ $screen == *x24 ]] && echo 0 || echo 1) ]] ||
    fail "at $screen the game said $fallen_back times that it draws into the window"
  kill "$xvfb"
done
