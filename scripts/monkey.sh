#!/usr/bin/env bash
# Usage: monkey.sh [HOURS [JOBS [FIRST_SEED]]]
# The long monkey runs, for by hand: HOURS game hours in all (24 by default), one hour to a seed, the odd
# seeds from a new character and the even ones from a rich one, JOBS seeds at a time (3). Each seed is two
# starts of half an hour on the same data, with "back" after every five minutes of monkey, and a third start
# that checks that the save still loads onto the map. It plays the sanitize build, which must be built, or
# the program that PLAYTEST names.
# A failed seed keeps its folder, with the log and the screenshot; the others are removed. The last line
# gives the game hours played without a fault.
set -euo pipefail
hours=${1:-24}
parallel=${2:-3}
first=${3:-1}
root=$(dirname "$(realpath "$0")")/..
program=${PLAYTEST:-$root/build/sanitize/idlewild-playtest}
steps=$root/tests/play/steps
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
[[ -x $program ]] || { echo "build the sanitize preset first: $program is missing" >&2; exit 2; }
work=$(mktemp -d -t idlewild-monkey-XXXXXX)
start=1800000000
minutes=5
spells=6

# play FOLDER SECONDS_LATER [OPTIONS...] < SCRIPT
play() {
  local folder=$1 later=$2
  shift 2
  "$program" --data-dir "$folder/data" --seed 1 --now $((start + later)) "$@" - >>"$folder/log" 2>&1
}

spells() {
  local seed=$1 half=$2
  for ((spell = 1; spell <= spells; ++spell)); do
    echo "monkey $((seed * 100 + half * 10 + spell)) $((minutes * 60))"
    echo back
  done
}

# The rich character is made once, and copied for each seed that starts from it.
rich=$work/rich
mkdir -p "$rich"
if ! play "$rich" 0 --dev <<<"include $steps/rich.play"; then
  echo "making the rich character failed; see $rich/log" >&2
  exit 1
fi

run_seed() {
  local seed=$1 kind=new
  ((seed % 2 == 0)) && kind=rich
  local folder=$work/seed-$seed
  mkdir -p "$folder"
  [[ $kind == rich ]] && cp -r "$rich/data" "$folder/data"
  local enter="include $steps/enter.play"
  [[ $kind == rich ]] && enter="include $steps/resume.play"$'\n'"back"
  if play "$folder" 3600 <<<"$enter"$'\n'"$(spells "$seed" 1)" &&
    play "$folder" 7200 <<<"include $steps/resume.play"$'\n'"back"$'\n'"$(spells "$seed" 2)" &&
    play "$folder" 10800 <<<"include $steps/resume.play"$'\n'"back"$'\n'"expect StateUI.menuName 小骷髅"; then
    echo "seed $seed ($kind): 1 h, no fault"
    rm -rf "$folder"
  else
    echo "seed $seed ($kind): FAULT, see $folder/log"
    grep -m3 -E 'line [0-9]+|ERROR|runtime error|screenshot' "$folder/log" | sed 's/^/    /'
  fi
}

for ((seed = first; seed < first + hours; ++seed)); do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  run_seed "$seed" >"$work/result-$seed" &
done
wait
results=$(printf '%s\n' "$work"/result-* | sort -V | xargs cat)
echo "$results"
clean=$(grep -c 'no fault' <<<"$results" || true)
echo "$clean of $hours game hours without a fault; folders of faults under $work"
