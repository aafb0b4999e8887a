#!/usr/bin/env bash
# Installs what is missing, checks formatting, and runs every test: clang-tidy, the bot's run to the gate, the
# suites and the playtest scripts under the sanitizers, the threads' tests under ThreadSanitizer, the fuzzers for
# a while, then the release build in a real window, from the checkout and installed.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
scripts/setup.sh play test

find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

for preset in sanitize release; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
done
scripts/tidy.sh build/sanitize

# A new character, played by taps alone, reaches the gate within ten hours of game time and never goes
# two hours without a level or a boss.
build/release/idlewild-bot --seed 1 --goal gate --limit 10 --stall 2

ctest --preset sanitize --parallel "$(nproc)"
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan
# A bounded run of each fuzzing harness over its seeds and the inputs that once failed; longer runs are by hand.
FUZZ_RUNS=20000 scripts/fuzz.sh
xvfb-run --auto-servernum --server-args='-screen 0 1280x1080x24' scripts/window-check.sh build/release/idlewild
# Installed into a prefix of its own, the game lists itself on the desktop and starts from its installed assets.
prefix=$(mktemp -d -t idlewild-prefix-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
cmake --install build/release --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
xvfb-run --auto-servernum --server-args='-screen 0 1280x1080x24' scripts/window-check.sh "$prefix/bin/idlewild"
