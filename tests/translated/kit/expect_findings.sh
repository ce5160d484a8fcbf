#!/usr/bin/env bash
# expect_findings.sh <expected> <command>...: the command must fail and
# print every line of the file <expected>.
set -u
expected=$1
shift
out=$("$@" 2>&1)
rc=$?
printf '%s\n' "$out"
if [ $rc -eq 0 ]; then
  echo "FAIL: the command found nothing"
  exit 1
fi
status=0
while IFS= read -r line; do
  if ! grep -qF -- "$line" <<<"$out"; then
    echo "FAIL: no finding says: $line"
    status=1
  fi
done <"$expected"
exit $status
