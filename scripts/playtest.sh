#!/usr/bin/env bash
# Usage: playtest.sh PROGRAM SCRIPT|FOLDER
# Plays one script in a temporary folder, which is kept, with its screenshots, only if the script fails.
# The scripts of a FOLDER are one player's starts of the game: they run in order on the same data.
# A script's line "# options: ..." adds to the command line.
set -euo pipefail
program=$(realpath "$1")
scripts=("$(realpath "$2")")
if [[ -d $2 ]]; then scripts=("${scripts[0]}"/*.play); fi
folder=$(mktemp -d -t idlewild-play-XXXXXX)
cd "$folder"
for script in "${scripts[@]}"; do
  read -ra options <<<"$(sed -n 's/^# options://p' "$script")"
  if [[ ${options[*]} != *--now* ]]; then options+=(--now 1800000000); fi
  "$program" --data-dir "$folder/data" --seed 1 "${options[@]}" "$script"
done
rm -rf "$folder"
