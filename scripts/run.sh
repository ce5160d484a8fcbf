#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it with the given
# arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
dir=$("$root/scripts/build.sh" release | tail -n 1)
exec "$dir/frontend/gorbuzzle" "$@"
