#!/usr/bin/env bash
# The figures of how races play, for a note on a change to the race: for each class and
# difficulty, a batch of seeded races spread over the sixteen circuits with the default scripted
# user, summed up in one markdown table.
#
#   bench/race_figures.sh BUILD_DIR [RACES [JOBS]]     # default 160 races a row, 6 workers
#
# Columns: the user's mean place (1-20) and its spread, overtaking moves, collisions (and those in
# the first 33 s), pit stops of the user and of a computer car, engine failures, all per race;
# computer cars stranded on the apron at the finish, in all the row's races.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 3 ]]; then
  echo "usage: $0 BUILD_DIR [RACES [JOBS]]" >&2
  exit 2
fi
sim=$1/apps/corvanta-sim
races=${2:-160}
jobs=${3:-6}
[[ -x $sim ]] || { echo "missing $sim (build the corvanta-sim target)" >&2; exit 2; }
command -v jq >/dev/null || { echo "jq is needed (scripts/install-deps.sh installs it)" >&2; exit 2; }

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

echo "| class | difficulty | races | user place | overtakes | collisions | first 33 s | stops user/AI | engine failures | on apron |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for class in 0 1 2; do
  for difficulty in 0 1 2; do
    "$sim" --data-dir "$data" batch --class "$class" --difficulty "$difficulty" --circuit all --races "$races" \
      --seed 1 --jobs "$jobs" --json 2>/dev/null |
      jq -r --arg c "$class" --arg d "$difficulty" '.summary |
        "| \($c) | \($d) | \(.races) | \(.user_place.mean * 100 | round / 100) ± \(.user_place.stdev * 10 | round / 10)" +
        " | \(.overtakes.per_race * 10 | round / 10) | \(.collisions.per_race * 10 | round / 10)" +
        " | \(.collisions.start_per_race * 10 | round / 10)" +
        " | \(.pit_stops.user_mean * 100 | round / 100)/\(.pit_stops.computer_mean * 100 | round / 100)" +
        " | \(.engine_failures.per_race * 100 | round / 100) | \(.cars_on_apron.total) |"'
  done
done
