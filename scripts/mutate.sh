#!/usr/bin/env bash
# The mutation check: makes one wrong instruction at a time in a translated
# routine and the same one in its listing (so the word-for-word listing
# check still agrees), rebuilds, runs the routine's tests and lists the
# mistakes no test caught. docs/translated-code.md says when to run it and
# how to read its list.
#
#   scripts/mutate.sh [--routine KEY]... [--seed N] [--count N|all]
#                     [--per-routine N] [--batch N] [--jobs N] [--out DIR]
#                     [--tree DIR] [--keep] [--equivalent FILE]
#
# --routine KEY  only that routine (its key as its declaration writes it,
#                8010458C, 000040C4, 1FC0A564); --count all makes every
#                mistake it allows, else a draw of --count (default 6).
# Without --routine: a seeded draw over the tree, --count mistakes (400),
# at most --per-routine (2) in one routine, mostly in routines that compare
# at an edge, read a sign or index a table. Mistakes in different files
# whose tests cannot reach each other build together, --batch (24) a build.
# --tree DIR     the tree to change: left as it was found. Default: a
#                scratch worktree of HEAD beside this one, removed at the end
#                (--keep keeps it). Only what is committed is checked then.
# --out DIR      where the plan, the logs and the results go (default
#                build/mutation of this tree).
# --equivalent FILE  the mistakes judged equivalent (default
#                tests/translated/kit/mutation_equivalent.txt of this tree).
# For the check's own test, on a fixture: --no-build --tool XL_MUTATE
# --program TESTS --dirs "DIR..." --tests DIR runs the cases of a program
# built elsewhere against the changed listings, building nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

seed=1 count= per=2 batch=24 jobs=4 out= tree= keep=0 build=1 tool= program=
routines=() dirs=(translated/bios translated/game) tests=tests/translated
equivalent=$here/tests/translated/kit/mutation_equivalent.txt
while [ $# -gt 0 ]; do
  case $1 in
    --routine) routines+=(--routine "$2"); shift ;;
    --seed) seed=$2; shift ;;
    --count) count=$2; shift ;;
    --per-routine) per=$2; shift ;;
    --batch) batch=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --out) out=$2; shift ;;
    --tree) tree=$2; shift ;;
    --keep) keep=1 ;;
    --equivalent) equivalent=$2; shift ;;
    --no-build) build=0 ;;
    --tool) tool=$2; shift ;;
    --program) program=$2; shift ;;
    --dirs) read -r -a dirs <<<"$2"; shift ;;
    --tests) tests=$2; shift ;;
    *) echo "mutate.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
[ -f "$equivalent" ] || { echo "mutate.sh: no equivalence list $equivalent" >&2; exit 2; }
[ -n "$count" ] || { [ ${#routines[@]} -gt 0 ] && count=6 || count=400; }
out=${out:-$here/build/mutation}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The tree: a scratch worktree unless one is given. Stopped or not, the
# check takes back the mistakes it has made.
made_tree=
made=()
cleanup() {
  local id
  for id in "${made[@]}"; do "$tool" undo --plan "$plan" --root "$tree" "$id" || true; done
  if [ -n "$made_tree" ] && [ "$keep" = 0 ]; then
    git -C "$here" worktree remove --force "$made_tree" >/dev/null 2>&1 || true
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM
if [ -z "$tree" ]; then
  tree=$(mktemp -d "$(dirname "$here")/$(basename "$here")-mutate.XXXXXX")
  rmdir "$tree"
  git -C "$here" worktree add --detach "$tree" HEAD >/dev/null
  made_tree=$tree
fi
tree=$(cd "$tree" && pwd)

bd=$tree/build/mutate
if [ "$build" = 1 ]; then
  echo "mutate.sh: building in $bd"
  cmake -S "$tree" -B "$bd" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPSX_SANITIZE=OFF -DPSX_BUILD_TESTS=ON \
        -DPSX_BUILD_BENCH=OFF >"$out/configure.log" 2>&1
  ninja -C "$bd" -j"$jobs" psx_translated_tests xl_listings xl_mutate >"$out/build.log" 2>&1 ||
    { echo "mutate.sh: the unchanged tree does not build: $out/build.log" >&2; exit 1; }
  tool=$bd/tests/translated/xl_mutate
  program=$bd/tests/translated/psx_translated_tests
fi
[ -x "$tool" ] && [ -x "$program" ] || { echo "mutate.sh: no planner or test program" >&2; exit 2; }

plan=$out/plan.txt
"$tool" plan --project "$tree" --tests "$tests" --seed "$seed" --count "$count" --per-routine "$per" \
        --batch "$batch" "${routines[@]}" "${dirs[@]}" >"$plan" 2>"$out/plan.log" ||
  { cat "$out/plan.log" >&2; exit 1; }
cat "$out/plan.log"

# The plan's mistakes: id, batch, pc, kind, routine, source, test folders.
declare -A m_batch m_line m_tests verdict
ids=()
while read -r tag id b pc kind routine source folders; do
  [ "$tag" = M ] || continue
  ids+=("$id")
  m_batch[$id]=$b
  m_line[$id]="$pc $kind $routine $source"
  m_tests[$id]=$folders
done <"$plan"
# The files each edits, for the build's findings.
declare -A edits_of
while read -r tag a b; do
  case $tag in
    M) cur=$a ;;
    E) edits_of[$cur]+=" $a:$b" ;;
  esac
done < <(grep -E '^(M|E) ' "$plan")

run_env=()
[ "$build" = 0 ] && run_env=(XL_MUTATION_TREE="$tree")
run_cases() { # folders(comma) log [seconds]: 0 when every case passes
  local filter
  filter=$("$tool" suites --root "$tree" ${1//,/ }) || return 2
  env "${run_env[@]}" timeout "${3:-900}" "$program" --gtest_filter="$filter" >"$2" 2>&1
}

# The cases must pass before any mistake is made; what they take bounds
# their runs with a mistake (a loop it makes endless ends there, caught).
declare -A folder_secs
for id in "${ids[@]}"; do
  for f in ${m_tests[$id]//,/ }; do
    [ -n "${folder_secs[$f]:-}" ] && continue
    start=$SECONDS
    run_cases "$f" "$out/baseline.log" ||
      { echo "mutate.sh: the cases of $f fail on the unchanged tree: $out/baseline.log" >&2; exit 1; }
    folder_secs[$f]=$((SECONDS - start + 1))
  done
done
limit_of() { # folders(comma): ten times their unchanged run, at least a minute
  local f s=0
  for f in ${1//,/ }; do s=$((s + folder_secs[$f])); done
  s=$((s * 10))
  echo $((s < 60 ? 60 : s))
}

edit() { "$tool" "$1" --plan "$plan" --root "$tree" "${@:2}"; }
by_file() { # file: the made mistake that edits it
  local id
  for id in "${made[@]}"; do
    case " ${edits_of[$id]} " in *" $1:"*) echo "$id"; return ;; esac
  done
}
drop() { # id verdict: takes a made mistake back
  edit undo "$1"
  verdict[$1]=$2
  local keep_ids=() i
  for i in "${made[@]}"; do [ "$i" = "$1" ] || keep_ids+=("$i"); done
  made=("${keep_ids[@]}")
}

batches=$(for id in "${ids[@]}"; do echo "${m_batch[$id]}"; done | sort -nu)
for b in $batches; do
  made=()
  for id in "${ids[@]}"; do
    [ "${m_batch[$id]}" = "$b" ] || continue
    if edit apply "$id" 2>>"$out/apply.log"; then made+=("$id"); else verdict[$id]="not made: the tree differs from the plan"; fi
  done
  if [ "$build" = 1 ]; then
    # A mistake the lint or the kit refuses is caught by the build: take it
    # back and build the rest again.
    while ! ninja -C "$bd" -k 0 -j"$jobs" psx_translated_tests xl_listings >"$out/batch-$b.log" 2>&1; do
      # The lint names the file (its line may be another than the edit's,
      # a load before it); a batch has one mistake a file.
      found=0
      while read -r file; do
        id=$(by_file "$file")
        [ -n "$id" ] && { drop "$id" "caught by the lint"; found=1; }
      done < <(grep -oE "^$tree/translated/(bios|game)/[A-Za-z0-9_/.-]+\.cpp:[0-9]+: " "$out/batch-$b.log" |
               sed -E "s|^$tree/||; s|:[0-9]+: $||" | sort -u)
      while read -r file; do
        id=$(by_file "$file")
        [ -n "$id" ] && { drop "$id" "caught by the kit at compile time"; found=1; }
      done < <(grep -E '^FAILED: .*\.cpp\.o' "$out/batch-$b.log" | grep -oE 'translated/(bios|game)/[A-Za-z0-9_/.-]+\.cpp' |
               sort -u)
      [ "$found" = 1 ] || { echo "mutate.sh: batch $b does not build and no mistake is to blame: $out/batch-$b.log" >&2
                            exit 1; }
    done
    # Both halves of each mistake must still agree word for word.
    "$bd/tests/translated/xl_listings" "$tree" "$tree/tests/translated" "$tree/tests/translated/kit/unlisted.txt" \
      >"$out/listings-$b.log" 2>&1 || true
    for id in "${made[@]}"; do
      pc=${m_line[$id]%% *}
      grep -q "0x$pc" "$out/listings-$b.log" && drop "$id" "not made: the listing check disagrees"
    done
  fi
  # Each mistake's cases, --jobs of them at once.
  for id in "${made[@]}"; do
    (
      log=$out/case-$id.log
      rc=0
      run_cases "${m_tests[$id]}" "$log" "$(limit_of "${m_tests[$id]}")" || rc=$?
      first=$(grep -m1 -oE '^\[  FAILED  \] [^ ]+' "$log" | cut -c14- || true)
      case $rc in
        0) echo survived ;;
        124) echo "caught by the time limit (${first:-a case that did not end})" ;;
        *) echo "caught by ${first:-a stop of the test program}" ;;
      esac >"$out/verdict-$id"
    ) &
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  done
  wait
  for id in "${made[@]}"; do verdict[$id]=$(cat "$out/verdict-$id"); done
  for id in "${made[@]}"; do edit undo "$id"; done
  made=()
  echo "mutate.sh: batch $b done"
done

# The list: the survivors, those judged equivalent with their reason. The
# kinds hold '+' and '>', so the list is matched field by field, not as a
# pattern.
results=$out/results.txt
: >"$results"
n_made=0 n_caught=0 n_equiv=0 n_survived=0
for id in "${ids[@]}"; do
  read -r pc kind routine source <<<"${m_line[$id]}"
  v=${verdict[$id]:-"not made"}
  case $v in not\ made*) ;; *) n_made=$((n_made + 1)) ;; esac
  if [ "$v" = survived ]; then
    reason=$(awk -v pc="$pc" -v kind="$kind" '$1 == pc && $2 == kind { sub(/^[^ ]+ [^ ]+ /, ""); print; exit }' \
               "$equivalent")
    if [ -n "$reason" ]; then
      v="equivalent: $reason"
      n_equiv=$((n_equiv + 1))
    else
      n_survived=$((n_survived + 1))
      echo "survived: $pc $kind in $routine ($source), tests ${m_tests[$id]}"
    fi
  elif [[ $v == caught* ]]; then
    n_caught=$((n_caught + 1))
  fi
  echo "$id $pc $kind $routine $source ${m_tests[$id]} : $v" >>"$results"
done
echo "mutate.sh: seed $seed, $n_made mistakes made, $n_caught caught, $n_equiv equivalent, $n_survived survived; $results"
[ "$n_survived" = 0 ]
