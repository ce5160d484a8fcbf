// Small text helpers every layer shares (header only: the build-time tools
// use them too).
#pragma once

#include <stddef.h>
#include <string.h>

// The value of a hexadecimal digit of either case, or -1.
static inline int psx_hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// At most size - 1 characters of src (null reads as empty), always
// terminated; src may lie inside dst.
static inline void psx_copy_text(char *dst, size_t size, const char *src) {
  if (!dst || !size) return;
  if (!src) src = "";
  const size_t n = strnlen(src, size - 1);
  memmove(dst, src, n);
  dst[n] = '\0';
}
