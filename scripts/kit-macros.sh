#!/usr/bin/env bash
# The kit's counting macros, written into the build folder by CMake as one
# header: XL_DEC(n), n - 1 for n from 1 to 16383 as a token (each form names
# its record after its counter and finds the one before it by XL_DEC), and
# XL_EACH(m, x, a1, a2, ...), m(x, a1) m(x, a2) ... for up to 511 arguments.
# Usage: kit-macros.sh <xl_count.h>
set -euo pipefail
out=$1
mkdir -p "$(dirname "$out")"
n=511
{
  echo "// Written by scripts/kit-macros.sh: XL_DEC(n) is n - 1 for n from 1 to 16383;"
  echo "// XL_EACH(m, x, a1, a2, ...) is m(x, a1) m(x, a2) ... for up to $n arguments,"
  echo "// one step per argument."
  echo "#pragma once"
  echo
  echo "#define XL_DEC(n) XL_CAT(XL_DEC_, n)"
  for ((i = 1; i < 16384; i++)); do echo "#define XL_DEC_$i $((i - 1))"; done
  echo
  echo "#define XL_EACH(m, x, ...) XL_CAT(XL_EACH_, XL_NARGS(__VA_ARGS__))(m, x, __VA_ARGS__)"
  echo "#define XL_NARGS(...) XL_NARGS_I(__VA_ARGS__, XL_NARGS_DOWN)"
  echo "#define XL_NARGS_I(...) XL_NARGS_PICK(__VA_ARGS__)"
  printf "#define XL_NARGS_DOWN "
  for ((i = n; i >= 1; i--)); do printf "%d" $i; [ $i -gt 1 ] && printf ", "; done; echo
  printf "#define XL_NARGS_PICK("
  for ((i = 1; i <= n; i++)); do printf "_%d, " $i; done; echo "n, ...) n"
  echo "#define XL_EACH_1(m, x, a) m(x, a)"
  for ((i = 2; i <= n; i++)); do echo "#define XL_EACH_$i(m, x, a, ...) m(x, a) XL_EACH_$((i - 1))(m, x, __VA_ARGS__)"; done
} >"$out.tmp"
mv "$out.tmp" "$out"
