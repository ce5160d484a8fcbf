// The bounded JSON writer of the lockstep reports.
#include "core/replay/replay.h"
#include "core/replay/lockstep_parts.h"

#include <stdarg.h>
#include <stdio.h>

extern "C" {

void ls_out_init(LsOut *o, char *buf, int size) {
  o->buf = buf;
  o->size = buf && size > 0 ? size : 0;
  o->len = 0;
  if (o->size) buf[0] = 0;
}

void ls_out_printf(LsOut *o, const char *fmt, ...) {
  const int room = o->size - o->len;
  if (room <= 1) return;
  va_list ap;
  va_start(ap, fmt);
  const int n = vsnprintf(o->buf + o->len, (size_t)room, fmt, ap);
  va_end(ap);
  if (n < 0) return;
  // Text that does not fit is cut at the buffer's last byte.
  o->len += n < room ? n : room - 1;
}

void ls_out_trace(LsOut *o, const LsEntry *entries, u32 n) {
  ls_out_printf(o, "\"trace\":[");
  for (u32 i = 0; i < n && o->size - o->len > 48; ++i) {
    const LsEntry &e = entries[i];
    ls_out_printf(o, "%s\"%c%u:%08X=%08X\"", i ? "," : "", e.write ? 'W' : 'R', (unsigned)e.size,
                  e.addr, e.value);
  }
  ls_out_printf(o, "]");
}

const char *ls_kind_name(const char *const *names, u32 count, u32 kind) {
  return names[kind < count ? kind : 0];
}

} // extern "C"
