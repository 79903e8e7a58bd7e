#!/usr/bin/env bash
# Shows that a change leaves every race as it was.
#
#   bench/compare_races.sh BUILD_DIR record REF_DIR    # before the change: write the reference
#   bench/compare_races.sh BUILD_DIR compare REF_DIR   # after it: exit 0 only when nothing changed,
#                                                      # else one line for each race that did
#
# For seeds 1-3, classes 0-2, circuits 0 and 1, with the default scripted user and with
# `--policy none`, it keeps two things per race:
#   - the JSON of `corvanta-sim race --json` without its two wall-clock fields (wall_seconds,
#     realtime_factor), each run with a fresh data folder so no career carries over;
#   - the line of bench/race_fingerprint: a hash of every car's pose and speed at every frame,
#     which catches a change too small to move the results table.
# Races run in parallel; build BUILD_DIR in Release for speed.
set -euo pipefail

if [[ $# -ne 3 || ( $2 != record && $2 != compare ) ]]; then
  echo "usage: $0 BUILD_DIR record|compare REF_DIR" >&2
  exit 2
fi
build=$1
mode=$2
ref=$3
sim=$build/apps/corvanta-sim
fingerprint=$build/bench/race_fingerprint
for exe in "$sim" "$fingerprint"; do
  [[ -x $exe ]] || { echo "missing $exe (build the corvanta-sim and race_fingerprint targets)" >&2; exit 2; }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cases=()
for policy in default none; do
  for seed in 1 2 3; do
    for class in 0 1 2; do
      for circuit in 0 1; do
        cases+=("$policy $seed $class $circuit")
      done
    done
  done
done

run_case() {
  local sim=$1 fingerprint=$2 out=$3 policy=$4 seed=$5 class=$6 circuit=$7
  local name=race_${policy}_s${seed}_c${class}_k${circuit}
  local data
  data=$(mktemp -d)
  "$sim" --data-dir "$data" --seed "$seed" race --class "$class" --circuit "$circuit" --policy "$policy" --json \
    2>/dev/null | grep -v -e '"wall_seconds":' -e '"realtime_factor":' >"$out/$name.json"
  rm -rf "$data"
  "$fingerprint" "$seed" "$class" "$circuit" "$policy" >"$out/$name.fingerprint"
}
export -f run_case

printf '%s\n' "${cases[@]}" |
  xargs -P "$(nproc)" -L 1 bash -c 'run_case "$0" "$1" "$2" $3 $4 $5 $6' "$sim" "$fingerprint" "$out"

if [[ $mode == record ]]; then
  mkdir -p "$ref"
  rm -f "$ref"/race_*
  cp "$out"/race_* "$ref"/
  echo "recorded $(ls "$ref" | wc -l) files in $ref"
  exit 0
fi

if diff -r "$ref" "$out" >/dev/null; then
  echo "identical: ${#cases[@]} races (results and frame-by-frame fingerprints)"
  exit 0
fi
# Which races changed, and how: frames, the user's place, the finishing order, collisions and
# overtaking moves, before -> after (a figure the reference does not have shows as null).
changed=0
summary() { jq -r "$1" "$2" 2>/dev/null | paste -sd ' ' -; }
for before in "$ref"/race_*.json; do
  name=$(basename "$before" .json)
  after=$out/$name.json
  if cmp -s "$before" "$after" && cmp -s "$ref/$name.fingerprint" "$out/$name.fingerprint"; then continue; fi
  changed=$((changed + 1))
  if ! command -v jq >/dev/null; then
    echo "$name: changed" >&2
    continue
  fi
  order='[.results[] | {p: .position, i: .race_index}] | sort_by(.p) | map(.i) | tostring'
  what="frames $(summary .frames "$before") -> $(summary .frames "$after")"
  what+="; user place $(summary '.results[] | select(.race_index == 0) | .position + 1' "$before")"
  what+=" -> $(summary '.results[] | select(.race_index == 0) | .position + 1' "$after")"
  what+="; collisions $(summary .collisions "$before") -> $(summary .collisions "$after")"
  what+="; overtakes $(summary .overtakes "$before") -> $(summary .overtakes "$after")"
  if [[ $(summary "$order" "$before") == "$(summary "$order" "$after")" ]]; then
    what+="; same finishing order"
  else
    what+="; finishing order changed"
  fi
  echo "$name: $what" >&2
done
echo "CHANGED: $changed of ${#cases[@]} races" >&2
exit 1
