#!/usr/bin/env bash
# Writes the golden races anew, after a change that is meant to change how races play:
#
#   scripts/golden_races.sh BUILD_DIR
#
# For every line of tests/golden/races.txt it runs `corvanta-sim race --json` with a fresh data
# folder (dropping the two wall-clock fields) and bench/race_fingerprint, and writes their output
# beside the list. Review the diff of tests/golden/ as the change's effect on those races.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build=$1
golden=$(cd "$(dirname "$0")/../tests/golden" && pwd)
sim=$build/apps/corvanta-sim
fingerprint=$build/bench/race_fingerprint
for exe in "$sim" "$fingerprint"; do
  [[ -x $exe ]] || { echo "missing $exe (build the corvanta-sim and race_fingerprint targets)" >&2; exit 2; }
done

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
rm -f "$golden"/race_*.json "$golden"/race_*.fingerprint
n=0
while read -r class circuit seed policy; do
  [[ -z $class || $class == \#* ]] && continue
  name=race_c${class}_k${circuit}_s${seed}_${policy}
  rm -rf "${data:?}"/*
  "$sim" --data-dir "$data" --seed "$seed" race --class "$class" --circuit "$circuit" --policy "$policy" --json \
    2>/dev/null | grep -v -e '"wall_seconds":' -e '"realtime_factor":' >"$golden/$name.json"
  "$fingerprint" "$seed" "$class" "$circuit" "$policy" >"$golden/$name.fingerprint"
  n=$((n + 1))
done <"$golden/races.txt"
echo "wrote $n golden races in $golden"
