/*
 * Appends formatted text to a caller's buffer: json_out sets up the state, json_put keeps adding
 * to the length once the buffer is full, and json_nearly_full lets loops stop early.
 */
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/json_out.h"

#include <stdarg.h>
#include <stdio.h>

JsonOut json_out(char *buf, int size) {
  JsonOut o = {buf, buf && size > 0 ? size : 0, 0};
  if (o.size) buf[0] = 0;
  return o;
}

void json_put(JsonOut *o, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  const int room = o->len < o->size ? o->size - o->len : 0;
  // With no room left, a null buffer of size 0 makes vsnprintf just measure.
  const int n = vsnprintf(room ? o->buf + o->len : nullptr, (size_t)room, fmt, ap);
  va_end(ap);
  if (n > 0) o->len += n;
}

int json_nearly_full(const JsonOut *o, int margin) { return o->len >= o->size - margin; }
