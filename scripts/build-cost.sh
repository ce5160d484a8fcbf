#!/usr/bin/env bash
# What the translated code costs to build, from a configured build folder:
# every translated object compiled again as the build compiles it (no
# compiler cache), with its CPU time, peak memory and text size; the top 20
# and the totals; the text of the translated library and of the program;
# and host bytes per guest instruction.
#   scripts/build-cost.sh build/release [jobs]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: $0 <build folder> [jobs]}
jobs=${2:-$(nproc)}
dir=$(cd "$dir" && pwd)
[ -f "$dir/compile_commands.json" ] || { echo "build-cost.sh: $dir has no compile_commands.json" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The translated objects: the build's wrappers of translated/bios and
# translated/game, one command each.
awk -v out="$work/cmds" '
  /"command":/ { sub(/^ *"command": "/, ""); sub(/",$/, ""); cmd = $0 }
  /"file":/ && /\/xl_files\/translated\// { print cmd > out }
' "$dir/compile_commands.json"
[ -s "$work/cmds" ] || { echo "build-cost.sh: no translated objects in $dir" >&2; exit 2; }

# Each compiled to a scratch object under /usr/bin/time: user+system CPU
# seconds, peak KiB, text bytes, source.
measure() {
  local n=$1 cmd
  cmd=$(sed -n "${n}p" "$work/cmds")
  local src=${cmd##* -c }
  local obj="$work/$n.o"
  cmd=$(sed -E "s| -o [^ ]+ | -o $obj |" <<<"$cmd")
  (cd "$dir" && /usr/bin/time -f "%U %S %M" -o "$work/$n.time" bash -c "$cmd" >/dev/null 2>&1) ||
    { echo "build-cost.sh: compiling $src failed" >&2; return 1; }
  read -r u s m <"$work/$n.time"
  local text
  text=$(size "$obj" | awk 'NR == 2 { print $1 }')
  rm -f "$obj"
  printf '%.2f %d %d %s\n' "$(echo "$u + $s" | bc)" "$m" "$text" "${src##*/xl_files/}" >"$work/$n.row"
}
export -f measure
export work dir root
seq 1 "$(wc -l <"$work/cmds")" | xargs -P "$jobs" -I{} bash -c 'measure {}'
cat "$work"/*.row >"$work/rows"

# Guest instructions: every form with a pc in the translated sources.
insns=$(find "$root/translated/bios" "$root/translated/game" -mindepth 2 -name '*.cpp' -print0 |
  xargs -0 sed -e 's|//.*||' | grep -oE '\b[A-Z][A-Z0-9_]*\([0-9A-F]{8}\b' | grep -cv '^XL_')

echo "Translated objects: $(wc -l <"$work/rows"), guest instructions: $insns"
echo
echo "Top 20 by CPU time (s, peak MiB, text bytes):"
sort -rn "$work/rows" | awk 'NR <= 20' | awk '{ printf "  %7.2f %6d %9d  %s\n", $1, $2 / 1024, $3, $4 }'
echo
echo "Top 5 by peak memory:"
sort -k2,2 -rn "$work/rows" | awk 'NR <= 5' | awk '{ printf "  %6d MiB  %s\n", $2 / 1024, $4 }'
echo
awk -v n="$insns" '{ cpu += $1; text += $3; if ($2 > peak) peak = $2 }
  END { printf "Totals: %.0f s of CPU, peak %d MiB, %.1f MB of text, %.0f host bytes per guest instruction\n",
               cpu, peak / 1024, text / 1e6, text / n }' "$work/rows"

lib=$(find "$dir" -name libpsx_translated.a -print -quit)
[ -n "$lib" ] && size -t "$lib" | awk 'END { printf "Translated library (all objects): %.1f MB of text\n", $1 / 1e6 }'
prog=$(find "$dir" -type f -name gorbuzzle -perm -u+x -print -quit)
[ -n "$prog" ] && size "$prog" | awk -v p="${prog#"$dir"/}" 'NR == 2 { printf "Program %s: %.1f MB of text\n", p, $1 / 1e6 }'
exit 0
