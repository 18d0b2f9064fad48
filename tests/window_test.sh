#!/usr/bin/env bash
# Plays the real program in a real window on a private X server:  window_test.sh PROGRAM
set -euo pipefail

game=$1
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

eventually() {
  for _ in {1..600}; do
    if "$@"; then return; fi
    sleep 0.1
  done
  fail "timed out on: $*"
}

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

refuses 'cannot open a display' "$game"

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
eventually test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY

mkdir "$scratch/bin"
cp "$game" "$scratch/bin/velmora"
refuses 'assets are missing' "$scratch/bin/velmora"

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
