#!/usr/bin/env bash
# Configures and builds one flavour. The build folder is printed on standard
# output and nothing else is: progress and the compiler's own messages go to
# standard error, so a caller takes the folder with $(...) and still sees the
# build.
#   scripts/build.sh release   optimised program in build/release
#   scripts/build.sh test      tests with AddressSanitizer and UBSan in build/test
#                              (PSX_SANITIZE=0: optimised, without sanitizers,
#                              in build/test-nosan)
# Targets after the flavour are built instead of everything; --configure
# after it only configures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}
shift || true

case "$flavour" in
  release)
    dir=$root/build/release
    args=(-DCMAKE_BUILD_TYPE=Release -DPSX_SANITIZE=OFF -DPSX_BUILD_TESTS=OFF -DPSX_BUILD_BENCH=OFF)
    first_build="up to about 25 minutes at 4 jobs on a busy machine"
    ;;
  test)
    if [ "${PSX_SANITIZE:-1}" = 0 ]; then
      dir=$root/build/test-nosan
      args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPSX_SANITIZE=OFF)
      first_build="about 13 minutes on 15 cores, more on fewer"
    else
      dir=$root/build/test
      args=(-DCMAKE_BUILD_TYPE=Debug -DPSX_SANITIZE=ON)
      first_build="up to about 50 minutes at 4 jobs on a busy machine"
    fi
    args+=(-DPSX_BUILD_TESTS=ON -DPSX_BUILD_BENCH=ON)
    ;;
  *)
    echo "usage: $0 [release|test]" >&2
    exit 2
    ;;
esac

# PSX_WERROR=1 (as the test scripts set it): a compiler warning fails the build.
args+=(-DPSX_WERROR="${PSX_WERROR:-0}")
cmake -S "$root" -B "$dir" -G Ninja "${args[@]}" >/dev/null
if [ "${1-}" = --configure ]; then
  echo "$dir"
  exit 0
fi
# The time is the whole build's: a filtered build takes its share of it.
first_build="a first build of everything takes $first_build; the step count below is this one's"
echo "build.sh: building $flavour in ${dir#"$root"/}${1:+ ($*)} ($first_build)" >&2
build=(cmake --build "$dir" ${1:+--target "$@"} -- -j"$(nproc)")
if [ -t 2 ]; then
  "${build[@]}" >&2
else
  # Into a log: the number of steps, then a line at each tenth of the way;
  # whatever else the build says (warnings, errors) goes through as it is.
  # The check of the source lists that comes first is not counted.
  NINJA_STATUS='[%f/%t] ' "${build[@]}" 2>&1 | awk '
    /^\[[0-9]+\/[0-9]+\] Re-(checking globbed directories|running CMake)/ { next }
    match($0, /^\[[0-9]+\/[0-9]+\] /) {
      split(substr($0, 2, RLENGTH - 3), n, "/")
      if (n[2] != total) {
        total = n[2]; tenth = 0
        printf "build.sh: %d step%s to build\n", total, total == 1 ? "" : "s"; fflush()
      }
      if (int(n[1] * 10 / total) > tenth) {
        tenth = int(n[1] * 10 / total)
        printf "build.sh: %d of %d steps done (%d %%)\n", n[1], total, tenth * 10; fflush()
      }
      next
    }
    { print; fflush() }' >&2
fi
echo "$dir"
