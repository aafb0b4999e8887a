#!/usr/bin/env bash
# Usage: fuzz.sh [SECONDS]
# Runs each fuzzing harness of the fuzz preset over its seeds and the cases that once failed: for SECONDS each,
# or else for FUZZ_RUNS inputs each (20,000 unless set). A crash, an escaped exception, a hang of more than 10 s
# on one input, a process above 2 GB or one allocation above 512 MB stops that harness, keeps the input in
# build/fuzz/findings/, and makes the script fail. (Under ASan a harness starts at about 0.5 GB.)
# New inputs that reach new code are kept in build/fuzz/corpus/, so a later run starts from them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j4 >/dev/null
if [[ $# -gt 0 ]]; then limit=(-max_total_time="$1"); else limit=(-runs="${FUZZ_RUNS:-20000}"); fi
failed=()
for harness in save-stream save-file server-reply platform-reply json http-head; do
  corpus=build/fuzz/corpus/$harness findings=build/fuzz/findings
  mkdir -p "$corpus" "$findings" "tools/fuzz/corpus/$harness" "tests/cases/$harness"
  echo "== $harness"
  if ! "build/fuzz/fuzz-$harness" "${limit[@]}" -rss_limit_mb=2048 -malloc_limit_mb=512 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/$harness-" "$corpus" "tools/fuzz/corpus/$harness" "tests/cases/$harness" \
    2>"build/fuzz/$harness.log"; then
    failed+=("$harness")
    tail -n 40 "build/fuzz/$harness.log"
  fi
  grep -E '^(stat::|#[0-9]+.*DONE)' "build/fuzz/$harness.log" || true
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "Found faults in: ${failed[*]} (inputs in build/fuzz/findings/)" >&2
  exit 1
fi
