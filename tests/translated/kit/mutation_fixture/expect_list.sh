#!/usr/bin/env bash
# The mutation check on its fixture, in a copy of this folder. Of halve's
# two mistakes (code/halve.cpp, halve.s) the branch's is caught and the
# shift's, which no case can tell, is the one the list names. Of below_ten's
# four, three are caught and the bound's step up, a kind with a '+', is
# named equivalent from the fixture's own list.
# expect_list.sh <project root> <xl_mutate> <psx_translated_tests>
set -euo pipefail
root=$1 tool=$2 program=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fixture=tests/translated/kit/mutation_fixture
mkdir -p "$work/tree/$fixture" "$work/tree/tests/translated/kit"
cp -r "$root/$fixture/." "$work/tree/$fixture/"
before=$(cd "$work/tree" && find . -type f -exec md5sum {} + | sort)
set +e
bash "$root/scripts/mutate.sh" --no-build --tool "$tool" --program "$program" --tree "$work/tree" \
  --dirs "$fixture" --tests "$fixture" --routine 80160000 --count all --out "$work/out" >"$work/log" 2>&1
rc=$?
set -e
cat "$work/log"
fail() { echo "expect_list.sh: $*"; exit 1; }
[ "$rc" = 1 ] || fail "the check should fail on its survivor, it exited $rc"
grep -qx "survived: 8016000C SRA>SRL in 80160000 ($fixture/code/halve.cpp), tests $fixture" "$work/log" ||
  fail "the shift's mistake is not listed"
[ "$(grep -c '^survived: ' "$work/log")" = 1 ] || fail "the list names more than the shift's mistake"
grep -q "^[0-9]* 80160000 BLEZ>BLTZ .* : caught by MutationFixtureTest\." "$work/out/results.txt" ||
  fail "the branch's mistake is not caught by the fixture's case"
grep -q "2 mistakes made, 1 caught, 0 equivalent, 1 survived" "$work/log" || fail "the counts are wrong"

set +e
bash "$root/scripts/mutate.sh" --no-build --tool "$tool" --program "$program" --tree "$work/tree" \
  --dirs "$fixture" --tests "$fixture" --routine 80160020 --count all --out "$work/out2" \
  --equivalent "$work/tree/$fixture/equivalent.txt" >"$work/log2" 2>&1
rc=$?
set -e
cat "$work/log2"
[ "$rc" = 0 ] || fail "the check should pass with its one survivor listed as equivalent, it exited $rc"
grep -q "^[0-9]* 80160024 bound+1 80160020 .* : equivalent: the value is never 10\$" "$work/out2/results.txt" ||
  fail "the bound's step up is not named equivalent"
grep -q "4 mistakes made, 3 caught, 1 equivalent, 0 survived" "$work/log2" || fail "the second run's counts are wrong"
after=$(cd "$work/tree" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "the tree is not left as it was"
echo "expect_list.sh: the mistakes caught, the survivor listed, the equivalent one named"
