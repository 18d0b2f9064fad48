#!/usr/bin/env bash
# Installs the game into a scratch folder and starts it as its menu entry does, from elsewhere:
#   install_test.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
prefix="$scratch/a prefix"
share=$prefix/share

fail() {
  echo "FAILED: $*"
  cat "$scratch/log" 2>/dev/null
  exit 1
}

# As one component, so that the list of the files installed by a real install stays.
cmake --install "$1" --prefix "$prefix" --component Unspecified >/dev/null

entry=$share/applications/velmora.desktop
game=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[[ $game == "$prefix/bin/velmora" && -x $game ]] || fail "the menu entry starts '$game'"
icon=$(sed -n 's/^Icon=//p' "$entry")
compgen -G "$share/icons/hicolor/*/apps/$icon.png" >/dev/null || fail "no icon '$icon'"
for notice in inter-font fluid-soundfont; do
  [[ -s $share/doc/velmora/$notice.txt ]] || fail "no notice $notice.txt"
done

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
for _ in {1..100}; do [[ -s $scratch/display ]] && break; sleep 0.1; done
DISPLAY=:$(<"$scratch/display")
export DISPLAY

# It finds all its assets beside the installed program, and runs its frames.
cd "$scratch"
"$game" 2>"$scratch/log" &
for _ in {1..600}; do
  grep -q 'ad loaded' "$scratch/log" && exit 0
  kill -0 $! 2>/dev/null || fail "the installed game ended"
  sleep 0.1
done
fail "the installed game showed nothing"
