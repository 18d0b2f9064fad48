#!/usr/bin/env bash
# Plays the headless driver with its data folder on a full and on a read-only file system, which it
# mounts itself, so it must run as root:  full_disk.sh build/drive
# Whatever was saved stays as it was, each failed save is logged, and the game plays on.
set -euo pipefail

drive=$1
scratch=$(mktemp -d)
mnt=$scratch/mnt
mkdir "$mnt"
trap 'umount "$mnt" 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*"
  cat "$scratch/err"
  exit 1
}

# To the map, the settings, hard, pause; then French, pause; then quit: three saves.
play() {
  printf 'tap 640 650\ntap 1220 60\ntap 952 285\npause\nwait 1\ntap 1012 130\npause\nwait 2\n' |
    "$drive" "$1" >"$scratch/out" 2>"$scratch/err" || fail "exit status $?"
  [[ $(wc -l <"$scratch/out") == 9 ]] || fail "the game stopped answering"
}

# expect FOLDER ERROR COUNT: the save is what it was, and the error was logged COUNT times.
expect() {
  cmp -s "$scratch/before" "$1/VKD.json" || fail "the save changed"
  [[ $(grep -c "$2" "$scratch/err") == "$3" ]] || fail "not logged $3 times: $2"
  echo "ok: $2"
}

# mount_with_save OPTIONS: a fresh file system holding a save that the game itself wrote.
mount_with_save() {
  umount "$mnt" 2>/dev/null || true
  mount -t tmpfs -o "$1" tmpfs "$mnt"
  echo '{"lang":"eng","quest_tavor":9,"money":1234}' >"$mnt/VKD.json"
  "$drive" "$mnt" </dev/null >/dev/null 2>&1
  cp "$mnt/VKD.json" "$scratch/before"
}

mount_with_save size=64k
dd if=/dev/zero of="$mnt/filler" bs=1k 2>/dev/null || true
play "$mnt"
expect "$mnt" 'cannot save: .*No space left on device' 3
! compgen -G "$mnt/VKD.json.tmp-*" >/dev/null || fail "a temporary file was left behind"
rm "$mnt/filler"
play "$mnt"
grep -q '"level":"hard","player"' "$mnt/VKD.json" && grep -q '"lang":"fra"' "$mnt/VKD.json" ||
  fail "not saved once there was room again"

mount_with_save size=1m,nr_inodes=3
while touch "$mnt/f$RANDOM" 2>/dev/null; do :; done
play "$mnt"
expect "$mnt" 'cannot save: .*No space left on device' 3

mount_with_save size=1m
mount -o remount,ro "$mnt"
play "$mnt"
expect "$mnt" 'cannot save: .*Read-only file system' 3
play "$mnt/velmora"
[[ $(grep -c 'cannot save: .*cannot create directories' "$scratch/err") == 3 ]] ||
  fail "a folder that cannot be made was not logged"
echo "ok: a folder that cannot be made"

mount -o remount,rw "$mnt"
printf '{damaged' >"$mnt/VKD.json"
cp "$mnt/VKD.json" "$scratch/before"
mount -o remount,ro "$mnt"
play "$mnt"
expect "$mnt" 'not saving, so as not to overwrite the damaged' 3
