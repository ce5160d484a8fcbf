#!/usr/bin/env bash
# Configures and builds one flavour. The build folder is printed on standard
# output and nothing else is: progress and the compiler's own messages go to
# standard error, so a caller takes the folder with $(...) and still sees the
# build.
#   scripts/build.sh release   optimised program in build/release
#   scripts/build.sh test      tests with AddressSanitizer and UBSan in build/test
#                              (PSX_SANITIZE=0: optimised, without sanitizers,
#                              in build/test-nosan)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}

case "$flavour" in
  release)
    dir=$root/build/release
    args=(-DCMAKE_BUILD_TYPE=Release -DPSX_SANITIZE=OFF -DPSX_BUILD_TESTS=OFF -DPSX_BUILD_BENCH=OFF)
    ;;
  test)
    if [ "${PSX_SANITIZE:-1}" = 0 ]; then
      dir=$root/build/test-nosan
      args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPSX_SANITIZE=OFF)
    else
      dir=$root/build/test
      args=(-DCMAKE_BUILD_TYPE=Debug -DPSX_SANITIZE=ON)
    fi
    args+=(-DPSX_BUILD_TESTS=ON -DPSX_BUILD_BENCH=ON)
    ;;
  *)
    echo "usage: $0 [release|test]" >&2
    exit 2
    ;;
esac

echo "build.sh: building $flavour in ${dir#"$root"/} (a first build takes a few minutes)" >&2
cmake -S "$root" -B "$dir" -G Ninja "${args[@]}" >/dev/null
cmake --build "$dir" -- -j"$(nproc)" >&2
echo "$dir"
