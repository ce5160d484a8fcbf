/*
 * Records guest reads that fall in an address window during one chosen frame. Both must be set:
 * the window turns the core's read hook on, and the frame number selects when the hook stores
 * anything.
 */
#include "debug/recording/read_watch.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "debug/recording/frame_history.h"
#include "platform/env/env.h"

namespace {
RecEntry *s_rec_buf;
u32 s_rec_count, s_rec_overflow;
s64 s_rec_frame = -1;
u32 s_rwatch_lo, s_rwatch_hi;
} // namespace

void rec_set_frame(s64 frame) {
  s_rec_frame = frame < 0 ? -1 : frame;
  s_rec_count = 0;
  s_rec_overflow = 0;
}

s64 rec_frame(void) { return s_rec_frame; }
u32 rec_count(void) { return s_rec_count; }
u32 rec_overflow(void) { return s_rec_overflow; }
// The count is above 0 only once the buffer exists, so this test also covers a missing buffer.
const RecEntry *rec_entry(u32 index) { return index < s_rec_count ? &s_rec_buf[index] : nullptr; }

void read_watch_set_window(u32 lo, u32 hi) {
  s_rwatch_lo = lo;
  s_rwatch_hi = hi;
  debug_server_read_watch_install(read_watch_note);
  // An empty window, such as 0 and 0, turns the watch off while the hook stays installed.
  g_ram_read_watch_active = lo < hi;
}

void read_watch_note(u32 address, u32 value) {
  if (address < s_rwatch_lo || address >= s_rwatch_hi || s_rec_frame < 0) return;
  if (static_cast<u64>(s_rec_frame) != debug_frame_count()) return;
  // The buffer is taken at the first matching read; if that fails, the read counts as overflow and
  // the next one tries again.
  if (!s_rec_buf) s_rec_buf = static_cast<RecEntry *>(calloc(REC_BUF_SIZE, sizeof(RecEntry)));
  if (!s_rec_buf || s_rec_count >= REC_BUF_SIZE) {
    ++s_rec_overflow;
    return;
  }
  s_rec_buf[s_rec_count++] = {REC_RAM_READ, address, value, 0, 0, psx_get_cycle_count()};
}

void read_watch_start_from_env(void) {
  const char *w = psx_env_value("PSX_READ_WATCH");
  if (w && w[0]) {
    char text[64];
    snprintf(text, sizeof text, "%s", w);
    char *comma = strchr(text, ',');
    if (comma) *comma = 0;
    const u32 lo = static_cast<u32>(strtoul(text, nullptr, 0));
    // Without a comma the upper bound is 0, so no window is set.
    const u32 hi = comma ? static_cast<u32>(strtoul(comma + 1, nullptr, 0)) : 0;
    if (hi > lo) read_watch_set_window(lo, hi);
  }
  const char *f = psx_env_value("PSX_RECORD_FRAME");
  if (f && f[0]) rec_set_frame(strtoll(f, nullptr, 0));
}
