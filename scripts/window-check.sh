#!/usr/bin/env bash
# Usage: xvfb-run window-check.sh PROGRAM
# Starts the real game in a real window, logs in, creates a character with a Chinese name, and asks the game
# to close. The character must then be in a save that openssl can decipher.
set -euo pipefail
export LC_ALL=C.UTF-8
name=云游客
settings=$(dirname "$0")/../assets/ProductConfig.json
folder=$(mktemp -d -t idlewild-window-XXXXXX)
"$1" --data-dir "$folder" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$folder"' EXIT

# Waits for a line of the log, and meanwhile runs the rest of its arguments again and again.
await_log() {
  for _ in $(seq 300); do
    grep -qs "$1" "$folder/Logs/idlewild.log" && return
    kill -0 "$game" 2>/dev/null || break
    "${@:2}"
    sleep 0.2
  done
  echo "The game never logged \"$1\"." >&2
  exit 1
}
# In a window of 540x960.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
setting_in_hex() { sed -n "s/.*\"$1\": \"\([^\"]*\)\".*/\1/p" "$settings" | tr -d '\n' | od -An -v -tx1 | tr -d ' \n'; }

await_log "Entered LoginScene"
window=$(xdotool search --onlyvisible --pid "$game" | tail -n 1)
# First the login button lies here, then the start button, and then the name field.
await_log LoadingPatth click 330 800
# The name field. The input method needs a moment to come on.
click 450 792
sleep 1
xdotool type --delay 200 "$name"
click 270 873
await_log "Entered MenuScene"

kill -TERM "$game"
wait "$game"
if grep -q '\[error\]' "$folder/Logs/idlewild.log"; then exit 1; fi
openssl enc -d -aes-256-cbc -K "$(setting_in_hex SaveKey)" -iv "$(setting_in_hex SaveIV)" \
  -in "$folder/Saves/LocalSave/PlayerData.save" -out "$folder/plain"
if ! grep -qaF "小骷髅$name" "$folder/plain"; then
  echo "The save does not hold the name that was typed." >&2
  exit 1
fi
echo "The window took clicks and typing, and saved as it closed."
