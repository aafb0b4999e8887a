#!/usr/bin/env bash
# Usage: xvfb-run window-check.sh PROGRAM
# Starts the real game in a real window, clicks its way into the menu scene, and asks it to close.
set -euo pipefail
folder=$(mktemp -d -t idlewild-window-XXXXXX)
"$1" --data-dir "$folder" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$folder"' EXIT

await_scene() {
  for _ in $(seq 600); do
    grep -qs "Entered $1" "$folder/Logs/idlewild.log" && return
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  echo "The game did not reach $1." >&2
  exit 1
}

await_scene LoginScene
window=$(xdotool search --onlyvisible --pid "$game" | tail -n 1)
# The title screen's button, in a window of 540x960.
xdotool mousemove --window "$window" 270 840 click 1
await_scene MenuScene

kill -TERM "$game"
wait "$game"
if grep -q '\[error\]' "$folder/Logs/idlewild.log"; then exit 1; fi
echo "The window opened, took a click and closed."
