#!/usr/bin/env bash
# Usage: playtest.sh PROGRAM SCRIPT
# Plays one script in a temporary folder, which is kept, with its screenshots, only if the script fails.
set -euo pipefail
program=$(realpath "$1")
script=$(realpath "$2")
folder=$(mktemp -d -t idlewild-play-XXXXXX)
cd "$folder"
"$program" --data-dir "$folder/data" --seed 1 --now 1800000000 "$script"
rm -rf "$folder"
