#!/usr/bin/env bash
# Builds the disc libFuzzer target with clang and runs it.
#   scripts/fuzz-disc.sh [seconds=60] [extra libFuzzer options...]
# New inputs go to build/fuzz-disc/corpus; crashes to build/fuzz-disc/.
# Copy a fixed crash input into tests/disc/fuzz/corpus so the unit suite
# replays it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
secs="${1:-60}"
[ $# -gt 0 ] && shift
out="${PSX_FUZZ_BUILD:-$root/build/fuzz-disc}"

CXX=clang++ cmake -S "$root/tests/disc/fuzz" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out"
mkdir -p "$out/corpus"
cd "$out"
./psx_disc_fuzz -max_total_time="$secs" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/tests/disc/fuzz/disc.dict" "$@" "$out/corpus" "$root/tests/disc/fuzz/corpus"
