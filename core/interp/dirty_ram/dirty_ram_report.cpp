// The per-frame site records of the dirty-RAM dispatch as JSON, and the
// marker record of the interpreter log.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/dirty_ram/dirty_ram_text.h"
#include "core/interp/dirty_ram/dirty_ram_stats.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "core/hooks/host_frames/host_frames.h"

namespace {

// Prints dispatch site statistics as JSON text and keeps the latest marker of the interpreter log.
// dirty_ram_re954_json passes one DirtyRamText through site_line for three sites, each call
// appending where the last one stopped. History goes out oldest first, so a short buffer loses the
// newest frames.
void site_line(DirtyRamText &o, const char *name, const DirtySiteStats &s) {
  dirty_ram_text_put(&o, "  \"%s\": {\"max_per_frame\":%u,\"cur_frame\":%u,\"cur_count\":%u,\"history\":[", name,
                     s.max_per_frame, s.cur_frame, s.cur_count);
  const u64 kept = s.ring_index < DIRTY_SITE_HISTORY ? s.ring_index : DIRTY_SITE_HISTORY;
  // The longest entry takes 59 characters, so 96 free bytes hold it and the closing brackets.
  for (u64 i = s.ring_index - kept; i < s.ring_index && o.size - o.len >= 96; ++i) {
    const DirtySiteFrame &f = s.ring[i % DIRTY_SITE_HISTORY];
    dirty_ram_text_put(&o, "%s{\"f\":%u,\"n\":%u,\"cyc\":%llu}", i == s.ring_index - kept ? "" : ",", f.frame, f.count,
                       (unsigned long long)f.cycle);
  }
  dirty_ram_text_put(&o, "]},\n");
}

DirtyRamLogRecord s_log_record;

} // namespace

extern "C" int dirty_ram_re954_json(char *buf, int size) {
  if (!buf || size < 1) return 0;
  DirtyRamText o{buf, size, 0};
  buf[0] = '\0';
  site_line(o, "reentry_interp_8001A954", g_site_interp);
  site_line(o, "dispatch_8001A954", g_site_dd954);
  site_line(o, "dispatch_80046264", g_site_dd264);
  return o.len;
}

extern "C" void dirty_ram_log_marker(u32 a, u32 b, u8 kind) {
  // While the log is frozen the sequence number stands still too, and dirty_ram_log_last keeps
  // returning the marker from before the freeze.
  if (g_insn_log_frozen) return;
  s_log_record = DirtyRamLogRecord{s_log_record.seq + 1, a, b, (u32)psx_host_frame_count(), (u8)(kind - 56)};
}

extern "C" DirtyRamLogRecord dirty_ram_log_last(void) { return s_log_record; }
