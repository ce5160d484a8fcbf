#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers (PSX_SANITIZE=0: optimised
# without them) and runs every test under a virtual display. Extra arguments
# go to ctest (for example -L gl, -R Fiber).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
dir=$("$root/scripts/build.sh" test)

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LIBGL_ALWAYS_SOFTWARE=1

# A sanitized suite that holds the translated code takes up to about 600 MB
# of memory per test process: run no more at once than the memory holds, or
# the kernel kills some of them.
jobs=$(nproc)
if [ "${PSX_SANITIZE:-1}" != 0 ]; then
  avail_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
  fit=$((avail_kb / (1024 * 1024)))
  [ "$fit" -lt 1 ] && fit=1
  [ "$fit" -lt "$jobs" ] && jobs=$fit
fi

echo "test.sh: running the tests of ${dir#"$root"/} ($jobs at a time)" >&2
cd "$dir"
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --timeout 600 -j"$jobs" "$@"
