#!/usr/bin/env bash
# Builds libFuzzer targets with clang, once, and runs them side by side.
#   scripts/fuzz.sh psx_disc_fuzz                  one target for 60 seconds
#   scripts/fuzz.sh psx_disc_fuzz 300 -- -jobs=2   seconds, then libFuzzer options
#   scripts/fuzz.sh psx_cdrom_fuzz psx_savestate_section_fuzz 120
#   scripts/fuzz.sh all 60                         every target
# A target's seeds are fuzz_corpus/ beside the CMakeLists.txt that declares
# it (the unit suites replay them); new inputs go to build/fuzz/<target>-corpus,
# crashes to build/fuzz/<target>-crash-*, and with several targets each one's
# output to build/fuzz/<target>.log. Copy a fixed crash input into the
# target's fuzz_corpus/ to keep it tested.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${PSX_FUZZ_BUILD:-$root/build/fuzz}
targets=() secs=60 opts=()
while [ $# -gt 0 ]; do
  case "$1" in
    --) shift; opts=("$@"); break ;;
    all) mapfile -t -O "${#targets[@]}" targets < <(grep -rhoE 'psx_fuzz_target\(psx_[a-z_]+' "$root/tests" \
           --include=CMakeLists.txt | sed 's/psx_fuzz_target(//' | sort -u) ;;
    *[!0-9]*) targets+=("$1") ;;
    *) secs=$1 ;;
  esac
  shift
done
[ ${#targets[@]} -gt 0 ] || { echo "usage: $0 TARGET... [seconds] [-- libFuzzer options]" >&2; exit 2; }

"$root/scripts/install-deps.sh"
echo "fuzz.sh: building ${targets[*]} in ${out#"$root"/}" >&2
CC=clang CXX=clang++ cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPSX_SANITIZE=ON -DPSX_FUZZ=ON -DPSX_BUILD_BENCH=OFF -DPSX_WERROR="${PSX_WERROR:-1}" >/dev/null
cmake --build "$out" --target "${targets[@]}" >&2

# The command that runs one target, with its seeds, corpus and dictionary.
fuzz_command() {
  local target=$1 exe src
  exe=$(find "$out/tests" -type f -name "$target" -perm -u+x | head -n 1)
  src=$(dirname "$(grep -rl "psx_fuzz_target($target" "$root/tests" --include=CMakeLists.txt | head -n 1)")
  mkdir -p "$out/$target-corpus"
  cmd=("$exe" -max_total_time="$secs" -max_len=65536 -timeout=10 -rss_limit_mb=2048
       -artifact_prefix="$out/$target-")
  [ -f "$src/$target.dict" ] && cmd+=(-dict="$src/$target.dict")
  cmd+=("${opts[@]}" "$out/$target-corpus" "$src/fuzz_corpus")
}

cd "$out"
if [ ${#targets[@]} -eq 1 ]; then
  fuzz_command "${targets[0]}"
  exec "${cmd[@]}"
fi
pids=()
for t in "${targets[@]}"; do
  fuzz_command "$t"
  echo "fuzz.sh: $t for ${secs}s, output in ${out#"$root"/}/$t.log" >&2
  "${cmd[@]}" >"$out/$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz.sh: ${targets[$i]}: no failure" >&2
  else
    echo "fuzz.sh: ${targets[$i]}: FAILED, see ${out#"$root"/}/${targets[$i]}.log" >&2
    status=1
  fi
done
exit $status
