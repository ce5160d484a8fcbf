// Switches of the translated-code kit, and the report of a translation that
// runs off its end.
#include "generated/kit/xl_ops.h"

#include "platform/psx_fatal_halt.h"

#include <cstdio>

s32 g_xl_leave_at_checks = 0;
u32 g_xl_spin_turns = 0;
XlTraceFn g_xl_trace = nullptr;

extern "C" void xl_ran_off_end(u32 key) {
  char msg[80];
  std::snprintf(msg, sizeof msg, "translated function 0x%08X ran off the end of its last block", key);
  psx_fatal_halt(msg);
}
