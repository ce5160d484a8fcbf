/*
 * Appends printf-style text to a fixed buffer, tracking its length so that successive calls build
 * one string.
 */
#include "core/interp/dirty_ram/dirty_ram_text.h"

#include <cstdarg>
#include <cstdio>

extern "C" void dirty_ram_text_put(DirtyRamText *o, const char *fmt, ...) {
  if (o->len >= o->size - 1) return;
  va_list ap;
  va_start(ap, fmt);
  const int n = vsnprintf(o->buf + o->len, (size_t)(o->size - o->len), fmt, ap);
  va_end(ap);
  // vsnprintf returns the uncut length: with size 10, len 7 and n 5, len becomes 9, the
  // terminator's place.
  if (n > 0) o->len = n < o->size - o->len ? o->len + n : o->size - 1;
}
