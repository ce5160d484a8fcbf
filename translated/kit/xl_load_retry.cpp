// The failed-attempt counts of the file loads in flight.
#include "translated/kit/xl_load_retry.h"

#include "core/bus/bus.h"
#include "platform/fatal_halt/fatal_halt.h"

#include <cstdio>

static u32 s_failed[xl_load_steps];
static u32 s_number = xl_load_no_number;

extern "C" void xl_load_begin(u32 number) {
  for (u32 &n : s_failed) n = 0;
  s_number = number;
}

extern "C" void xl_load_failed(u32 step, u32 name) {
  if (step >= xl_load_steps || ++s_failed[step] < xl_load_retry_limit) return;
  // The name through the bus, printable bytes only, at most 64.
  char text[65];
  u32 n = 0;
  for (; name != 0 && n < 64; ++n) {
    const u32 a = name + n;
    const u8 c = (u8)(psx_read_word_raw(a & ~3u) >> (8 * (a & 3u)));
    if (c == 0) break;
    text[n] = (c >= 0x20 && c < 0x7F) ? (char)c : '?';
  }
  text[n] = 0;
  // A name address of 0 or an empty name (a table word the game's data
  // left 0) says so, so that the number alone does not read as a name.
  const char *shown = n ? text : "(no name)";
  char msg[160];
  if (s_number == xl_load_no_number)
    std::snprintf(msg, sizeof msg, "file %s missing or unreadable on the disc", shown);
  else if (n)
    std::snprintf(msg, sizeof msg, "file %u (%s) missing or unreadable on the disc", s_number, shown);
  else
    std::snprintf(msg, sizeof msg, "file %u %s missing or unreadable on the disc", s_number, shown);
  psx_fatal_halt(msg);
}
