#!/usr/bin/env bash
# Installs the game for one user, as into ~/.local, in a home whose name holds what a menu entry
# must escape; starts it as a desktop starts its menu entry, from elsewhere; and removes it again by
# the list of what was installed. Then the same beside what a system's prefix already holds. A
# prefix that the list cannot name is refused first:
#   install_test.sh BUILD_FOLDER
set -euo pipefail

build=$(realpath "$1")
sources=$(realpath "$(dirname "$0")/..")
scratch=$(mktemp -d)
# As one component, so that the list of a real install stays; the test's own goes with the test.
manifest=$build/install_manifest_Unspecified.txt
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch" "$manifest"' EXIT

fail() {
  echo "FAILED: $*"
  cat "$scratch/log" 2>/dev/null
  exit 1
}

install_into() {
  cmake --install "$build" --prefix "$1" --component Unspecified >/dev/null
}

# As the README says.
remove_installed() {
  xargs -d '\n' rm -df -- <"$manifest"
}

# The process that runs the program at this path, once there is one.
process_of() {
  local exe
  for _ in {1..100}; do
    for exe in /proc/[0-9]*/exe; do
      if [[ $(readlink "$exe" 2>/dev/null) == "$1" ]]; then
        exe=${exe#/proc/}
        echo "${exe%/exe}"
        return
      fi
    done
    sleep 0.1
  done
  return 1
}

# CMake splits the list at ";" and makes folders at "\", and the removal reads the list a line a
# path: a prefix with any of them is refused before anything is made.
odd=$scratch/odd
for target in "$odd/a;b" "$odd/a\b" "$odd/a"$'\n'"b" "DESTDIR=$odd/a;b/"; do
  if [[ $target == DESTDIR=* ]]; then
    refused=(env "$target" cmake --install "$build" --component Unspecified)
  else
    refused=(cmake --install "$build" --prefix "$target" --component Unspecified)
  fi
  "${refused[@]}" >"$scratch/log" 2>&1 && fail "installed into '$target'"
  grep -q 'cannot be installed into' "$scratch/log" || fail "the install into '$target' did not say why"
  [[ ! -e $odd && ! -e $manifest ]] || fail "the install into '$target' made $(find "$odd" "$manifest")"
done

# The menu entry's rule on its own, for each character that the rules of desktop entries make
# special, and for all of them at once; the backslash only here, since cmake --install takes it for
# a separator when it makes folders.
names=('a b' 'a$b' 'a%b' 'a%fb' 'a"b' 'a\b' 'a`b' "a'b" 'x "$HOME" %u `id` \n \\ '"'y'")
for name in "${names[@]}"; do
  program=$scratch/rule/$name/velmora
  mkdir -p "$(dirname "$program")"
  printf '#!/bin/sh\nprintf %%s "$0" >"$1"\n' >"$program"
  chmod +x "$program"
  entry=$scratch/rule/entry.desktop
  sed 's/^Exec=@exec@$/& "@started@"/' "$sources/assets/velmora.desktop.in" >"$scratch/rule/template"
  cat >"$scratch/rule/write.cmake" <<EOF
include([==[$sources/cmake/DesktopEntry.cmake]==])
set(started [==[$scratch/rule/started]==])
write_desktop_entry([==[$scratch/rule/template]==] [==[$entry]==] [==[$program]==])
EOF
  cmake -P "$scratch/rule/write.cmake"
  desktop-file-validate "$entry" || fail "the entry for '$name' is not valid: $(grep ^Exec "$entry")"
  rm -f "$scratch/rule/started"
  gio launch "$entry" || fail "the entry for '$name' does not launch: $(grep ^Exec "$entry")"
  for _ in {1..50}; do [[ -s $scratch/rule/started ]] && break; sleep 0.1; done
  [[ $(cat "$scratch/rule/started" 2>/dev/null) == "$program" ]] ||
    fail "the entry for '$name' started '$(cat "$scratch/rule/started" 2>/dev/null)'"
done

home="$scratch/a \"home\" \$HOME %f \`id\` it's"
prefix=$home/.local
share=$prefix/share
save=$share/velmora/VKD.json
game=$prefix/bin/velmora

install_into "$prefix"
entry=$share/applications/velmora.desktop
desktop-file-validate "$entry" || fail "the menu entry is not valid: $(grep ^Exec "$entry")"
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
gio launch "$entry" 2>"$scratch/log" || fail "the menu entry does not launch"
pid=$(process_of "$game") || fail "the menu entry started no game: $(grep ^Exec "$entry")"
for _ in {1..600}; do
  grep -q 'ad loaded' "$scratch/log" && break
  [[ -e /proc/$pid ]] || fail "the installed game ended"
  sleep 0.1
done
grep -q 'ad loaded' "$scratch/log" || fail "the installed game showed nothing"
kill -s TERM "$pid"
for _ in {1..100}; do [[ -e /proc/$pid ]] || break; sleep 0.1; done
[[ ! -e /proc/$pid ]] || fail "the game did not end on SIGTERM"
grep -q '"money":1234' "$save" || fail "the progress was not kept: $(cat "$save")"
cp "$save" "$scratch/kept.json"

# Removing everything installed leaves the save as it was, and nothing else of the game: of the
# folders the install made, only those that hold the save now.
remove_installed 2>"$scratch/log" || true
cmp -s "$save" "$scratch/kept.json" || fail "removing the game touched the save"
left=$(find "$home" ! -path "$share/velmora" ! -path "$share/velmora/*" \
  ! -path "$home" ! -path "$prefix" ! -path "$share")
[[ -z $left ]] || fail "left behind: $left"

# A prefix such as /usr/local, some of whose folders are there before, and hold what others put
# there: installing twice and removing once leaves it as it was.
system="$scratch/usr local"
mkdir -p "$system/bin" "$system/share/applications" "$system/share/doc/other" "$system/lib"
touch "$system/bin/other" "$system/share/applications/other.desktop"
(cd "$system" && find . | sort) >"$scratch/before"
install_into "$system"
install_into "$system"
remove_installed 2>"$scratch/log" || fail "the removal failed"
(cd "$system" && find . | sort) >"$scratch/after"
diff "$scratch/before" "$scratch/after" >"$scratch/log" || fail "the removal changed the prefix"
