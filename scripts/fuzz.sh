#!/usr/bin/env bash
# Builds one libFuzzer target with clang and runs it.
#   scripts/fuzz.sh psx_disc_fuzz [seconds=60] [extra libFuzzer options...]
#   scripts/fuzz.sh psx_config_fuzz 300
# The target's seeds are fuzz_corpus/ beside its test sources (replayed by the
# unit suite); new inputs go to build/fuzz/<target>-corpus, crashes to
# build/fuzz/. Copy a fixed crash input into fuzz_corpus/ to keep it tested.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: $0 TARGET [seconds] [libFuzzer options...]}
secs=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))
out=${PSX_FUZZ_BUILD:-$root/build/fuzz}

"$root/scripts/install-deps.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPSX_SANITIZE=ON -DPSX_FUZZ=ON -DPSX_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" --target "$target"

exe=$(find "$out/tests" -type f -name "$target" -perm -u+x | head -n 1)
src=$(dirname "$(grep -rl "psx_fuzz_target($target" "$root/tests" --include=CMakeLists.txt | head -n 1)")
dict=()
[ -f "$src/$target.dict" ] && dict=(-dict="$src/$target.dict")
mkdir -p "$out/$target-corpus"
cd "$out"
exec "$exe" -max_total_time="$secs" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  "${dict[@]}" "$@" "$out/$target-corpus" "$src/fuzz_corpus"
