#!/usr/bin/env bash
# Usage: setup.sh SECTION...
# Installs what is missing from those sections of packages.txt.
set -euo pipefail

mapfile -t wanted < <(awk -v sections=" $* " '
  /^\[/ { on = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
  on && NF && !/^#/' "$(dirname "$0")/packages.txt")

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian. The build needs your system's equivalents of: ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}" >&2
root=()
((EUID == 0)) || root=(sudo)
"${root[@]}" apt-get update -qq >&2
"${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
