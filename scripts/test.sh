#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers (PSX_SANITIZE=0: optimised
# without them) and runs every test under a virtual display. Extra arguments
# go to ctest (for example -L gl, -R Fiber).
# With a filter (-R, -L) only the suites it runs are built, when that can
# be told (see suites_for).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The test programs a ctest filter runs, from the lists the configure step
# writes (test_suites/: label, then test names); nothing when there is no
# filter or it cannot be told (a test CTest knows that is on no list, or a
# filter that matches no list), and then everything is built.
suites_for() {
  local dir=$1 regex= label= f name
  shift
  local args=("$@")
  while [ $# -gt 0 ]; do
    case $1 in
      -R|--tests-regex) regex=${2-}; shift ;;
      -L|--label-regex) label=${2-}; shift ;;
    esac
    shift || true
  done
  [ -n "$regex$label" ] || return 0
  local -A suites=()
  for f in "$dir"/test_suites/*.txt; do
    [ -e "$f" ] || continue
    [ -n "$label" ] && ! head -n 1 "$f" | grep -Eq -- "$label" && continue
    [ -n "$regex" ] && ! tail -n +2 "$f" | grep -Eq -- "$regex" && continue
    suites[$(basename "$f" .txt)]=1
  done
  # Tests CTest already knows: those added by name, and those of the
  # programs built before (an unbuilt program stands as NAME_NOT_BUILT).
  while read -r name; do
    f=$(grep -lxF -- "$name" "$dir"/test_suites/*.txt 2>/dev/null) || return 0
    for f in $f; do suites[$(basename "$f" .txt)]=1; done
  done < <(cd "$dir" && ctest -N "${args[@]}" | awk '/^ *Test +#[0-9]+: / {print $3}' | grep -v '_NOT_BUILT$')
  [ ${#suites[@]} -gt 0 ] && printf '%s\n' "${!suites[@]}" | sort
  return 0
}

"$root/scripts/install-deps.sh"
# A compiler warning in the project's code fails the build (PSX_WERROR=0: it
# does not).
export PSX_WERROR=${PSX_WERROR:-1}
dir=$("$root/scripts/build.sh" test --configure)
mapfile -t suites < <(suites_for "$dir" "$@")
"$root/scripts/build.sh" test "${suites[@]}" >/dev/null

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
# A failed test runs up to twice more, and fails the run only when it fails
# each time: under a full machine the leak checker's own tracer can crash at
# the exit of a window test whose GL driver threads are still going down,
# after the test itself passed, and a retry at once may meet the same full
# machine. A fault that shows every time still fails the run.
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --output-on-failure --timeout 600 --repeat until-pass:3 -j"$jobs" "$@"
