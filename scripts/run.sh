#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it into dist/ and
# starts it there with the given arguments. dist/ is the player's folder:
# the program, bios/, the memory cards, settings.toml, input.ini and
# keybinds.ini live there, and logs/ holds its diagnostics. Rebuilding, or
# removing build/, leaves it alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
dir=$("$root/scripts/build.sh" release)
cmake --install "$dir" >/dev/null
exec "$root/dist/gorbuzzle" "$@"
