#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
"$root/scripts/setup.sh" play
(
  cd "$root"
  [[ -f build/release/build.ninja ]] || cmake --preset release
  cmake --build --preset release
) >&2
exec "$root/build/release/idlewild" "$@"
