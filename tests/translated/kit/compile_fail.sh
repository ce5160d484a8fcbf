#!/usr/bin/env bash
# compile_fail.sh <c++ compiler> <source root> <file> <kit macros folder>: the compiler must
# refuse the file with the text of its "// expect: " line, or accept it when
# that line says "compiles".
set -u
cxx=$1 root=$2 file=$3 macros=$4
expect=$(sed -n 's|^// expect: ||p' "$file" | head -n 1)
out=$(LC_ALL=C "$cxx" -std=c++20 -fsyntax-only -I"$root" -I"$macros" "$file" 2>&1)
rc=$?
if [ "$expect" = compiles ]; then
  [ $rc -eq 0 ] && exit 0
  printf '%s\n' "$out" | head -n 30
  echo "FAIL: $file does not compile"
  exit 1
fi
if [ $rc -eq 0 ]; then
  echo "FAIL: $file compiles; it must fail with: $expect"
  exit 1
fi
if ! grep -qF -- "$expect" <<<"$out"; then
  printf '%s\n' "$out" | grep -m 10 error
  echo "FAIL: the compiler's errors do not say: $expect"
  exit 1
fi
