#!/usr/bin/env bash
# Installs the game for one user, as into ~/.local, starts it as its menu entry does, from
# elsewhere, and removes it again by the list of the files installed:
#   install_test.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
home="$scratch/a home"
prefix=$home/.local
share=$prefix/share
save=$share/velmora/VKD.json

fail() {
  echo "FAILED: $*"
  cat "$scratch/log" 2>/dev/null
  exit 1
}

# As one component, so that the list of the files installed by a real install stays.
cmake --install "$1" --prefix "$prefix" --component Unspecified >/dev/null
manifest=$(realpath "$1")/install_manifest_Unspecified.txt

entry=$share/applications/velmora.desktop
game=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
[[ $game == "$prefix/bin/velmora" && -x $game ]] || fail "the menu entry starts '$game'"
icon=$(sed -n 's/^Icon=//p' "$entry")
compgen -G "$share/icons/hicolor/*/apps/$icon.png" >/dev/null || fail "no icon '$icon'"
for notice in inter-font fluid-soundfont; do
  [[ -s $share/doc/velmora/$notice.txt ]] || fail "no notice $notice.txt"
done
[[ -s $share/games/velmora/manifest.txt ]] || fail "the pictures are not under share/games"
[[ ! -e $share/velmora ]] || fail "installed into the player's data folder: $(ls "$share/velmora")"

# A player well into the story, whose save is where it always was.
mkdir -p "$(dirname "$save")"
echo '{"lang":"eng","quest_tavor":9,"money":1234}' >"$save"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME
export HOME=$home XDG_RUNTIME_DIR=$scratch
export SDL_AUDIODRIVER=none ASAN_OPTIONS=detect_leaks=0
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
for _ in {1..100}; do [[ -s $scratch/display ]] && break; sleep 0.1; done
DISPLAY=:$(<"$scratch/display")
export DISPLAY

# It finds all its assets from wherever it is started, runs its frames, and saves as it ends.
cd "$scratch"
"$game" 2>"$scratch/log" &
pid=$!
for _ in {1..600}; do
  grep -q 'ad loaded' "$scratch/log" && break
  kill -0 $pid 2>/dev/null || fail "the installed game ended"
  sleep 0.1
done
grep -q 'ad loaded' "$scratch/log" || fail "the installed game showed nothing"
kill -s TERM $pid
wait $pid || fail "exit status $? after SIGTERM"
grep -q '"money":1234' "$save" || fail "the progress was not kept: $(cat "$save")"
cp "$save" "$scratch/kept.json"

# Removing every file installed leaves the save as it was, and nothing else of the game.
xargs -d '\n' rm -- <"$manifest"
cmp -s "$save" "$scratch/kept.json" || fail "removing the game touched the save"
left=$(find "$prefix" -type f ! -path "$share/velmora/*")
[[ -z $left ]] || fail "left behind: $left"
