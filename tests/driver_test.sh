#!/usr/bin/env bash
# The headless driver's commands and report:  driver_test.sh PROGRAM
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf '%s\n' 'tap 640 470' 'wait 1' "shot $scratch/shot.png" pause |
  "$1" "$scratch/data" --seed 7 --no-ads >"$scratch/report" 2>"$scratch/log"

# expect LINE TEXT
expect() {
  sed -n "$1p" "$scratch/report" | grep -qF "$2" || {
    echo "FAILED: line $1 lacks $2"
    cat "$scratch/report"
    exit 1
  }
}

expect 1 '"camera":[0,1000]'
expect 1 '{"name":"Lang_Eng","x":640,"y":470,"w":300,"h":92,"enabled":true}'
expect 2 '{"name":"nameVelmora[2]","text":"Dorvan Wesmark","fits":true}'
expect 2 '{"name":"character_velmora2_quest[0]","picture":"tavor[1]","visible":true}'
expect 2 '"clips":["Velmora2_quest"],"video":null,"volume":0.3,"links":[],"save":{"lang":"eng",'
expect 5 '"clips":[]'
[[ $(wc -l <"$scratch/report") == 5 ]]
[[ $(head -c 4 "$scratch/shot.png" | tail -c 3) == PNG ]]
grep -q '"lang":"eng"' "$scratch/data/VKD.json"
[[ $(grep -c 'failed to load' "$scratch/log") == 21 ]]
