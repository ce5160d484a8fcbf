#!/usr/bin/env bash
# The dispatch benchmarks install tables of their own; the whole-program
# benchmark that runs after them in the same process must still boot the
# shipped BIOS. Usage: order_test.sh <psx_bench>
set -uo pipefail
bench=$1
out=$("$bench" --benchmark_filter='^BM_Dispatch|^BM_WholeProgramShellHeadless/frames:120/' \
        --benchmark_min_time=0.01 2>&1)
rc=$?
fail() {
  echo "$1"
  echo "$out"
  exit 1
}
[ $rc -eq 0 ] || fail "psx_bench exited with $rc"
last_dispatch=$(grep -n '^BM_Dispatch' <<<"$out" | tail -1 | cut -d: -f1)
whole=$(grep -n '^BM_WholeProgramShellHeadless' <<<"$out" | head -1 | cut -d: -f1)
[ -n "$last_dispatch" ] || fail "no dispatch benchmark ran"
[ -n "$whole" ] || fail "the whole-program benchmark did not run"
[ "$whole" -gt "$last_dispatch" ] || fail "the whole-program benchmark ran before the dispatch ones"
grep -q 'ERROR OCCURRED' <<<"$out" && fail "a benchmark failed"
grep -Eq '^BM_WholeProgramShellHeadless.*x the console, [0-9]+ cycles, 120 frames' <<<"$out" ||
  fail "the whole-program benchmark gave no figure, or not its window's guest cycles and frames"
exit 0
