#!/usr/bin/env bash
# Usage: tidy.sh [BUILD_DIR [JOBS]]
# Runs clang-tidy-16, with the checks of .clang-tidy, over every source file in the compile database of a
# configured build (build/sanitize by default, which has the tests too), JOBS files at a time (one to a core
# by default). Prints only the findings, and fails if there is any.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
build=${1:-build/sanitize}
jobs=${2:-$(nproc)}

if [[ ! -f $build/compile_commands.json ]]; then
  echo "tidy.sh: $build has no compile_commands.json; configure it first (cmake --preset sanitize)" >&2
  exit 2
fi

start=$SECONDS
# run-clang-tidy prints each command line before the file's findings, and clang-tidy counts the
# warnings it hid in headers that are not ours: only the findings are worth reading.
if ! run-clang-tidy-16 -quiet -p "$build" -j "$jobs" "^$PWD/(src|tools|tests)/" 2>&1 |
  sed -E '/^clang-tidy-16 /d; /^[0-9]+ warnings? generated\.$/d; /^Suppressed [0-9]+ warnings/d; /^Use -header-filter/d'; then
  echo "tidy.sh: clang-tidy found the faults above" >&2
  exit 1
fi
echo "tidy.sh: clean, in $((SECONDS - start)) s on $jobs jobs" >&2
