// The failed-attempt counts of the file loads in flight.
#include "generated/kit/xl_load_retry.h"

#include "core/bus/bus.h"
#include "platform/psx_fatal_halt.h"

#include <cstdio>

static u32 s_failed[xl_load_steps];

extern "C" void xl_load_begin(void) {
  for (u32 &n : s_failed) n = 0;
}

extern "C" void xl_load_failed(u32 step, u32 name) {
  if (step >= xl_load_steps || ++s_failed[step] < xl_load_retry_limit) return;
  // The name through the bus, printable bytes only, at most 64.
  char text[65];
  u32 n = 0;
  for (; n < 64; ++n) {
    const u32 a = name + n;
    const u8 c = (u8)(psx_read_word_raw(a & ~3u) >> (8 * (a & 3u)));
    if (c == 0) break;
    text[n] = (c >= 0x20 && c < 0x7F) ? (char)c : '?';
  }
  text[n] = 0;
  char msg[128];
  std::snprintf(msg, sizeof msg, "file %s missing or unreadable on the disc", text);
  psx_fatal_halt(msg);
}
