#!/usr/bin/env bash
# Configures and builds one flavour: release (default) or test.
#   scripts/build.sh release   optimised program in build/release
#   scripts/build.sh test      tests with AddressSanitizer and UBSan in build/test
#                              (PSX_SANITIZE=0 builds them without sanitizers)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}

case "$flavour" in
  release)
    dir=$root/build/release
    args=(-DCMAKE_BUILD_TYPE=Release -DPSX_SANITIZE=OFF -DPSX_BUILD_TESTS=OFF -DPSX_BUILD_BENCH=OFF)
    ;;
  test)
    sanitize=ON
    [ "${PSX_SANITIZE:-1}" = 0 ] && sanitize=OFF
    dir=$root/build/test
    [ "$sanitize" = OFF ] && dir=$root/build/test-nosan
    args=(-DCMAKE_BUILD_TYPE=Debug -DPSX_SANITIZE=$sanitize -DPSX_BUILD_TESTS=ON -DPSX_BUILD_BENCH=ON)
    ;;
  *)
    echo "usage: $0 [release|test]" >&2
    exit 2
    ;;
esac

cmake -S "$root" -B "$dir" -G Ninja "${args[@]}" >/dev/null
cmake --build "$dir" -- -j"$(nproc)"
echo "$dir"
