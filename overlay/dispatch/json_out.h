// Private to overlay/dispatch.
// Text into a caller's buffer that keeps counting past its end, so a dump
// returns the full length and is cut, terminated, at the buffer end.
#pragma once

#include "core/types/types.h"

typedef struct JsonOut {
  char *buf;
  int size;
  int len; // of the whole text, also past the buffer
} JsonOut;

JsonOut json_out(char *buf, int size);
void json_put(JsonOut *o, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
// Whether fewer than `margin` bytes of the buffer are left.
int json_nearly_full(const JsonOut *o, int margin);
