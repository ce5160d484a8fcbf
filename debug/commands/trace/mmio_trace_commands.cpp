/*
 * Answers the port-write, port-read and GP1 trace commands, and holds the table of read-trace
 * ranges and the capture freeze frame. The dump commands share one empty reply, which depends on
 * whether the trace's buffer is allocated. The range table gets two entries at start, grows by one
 * with a successful arm request, and is read back by the ranges and stats commands. Clearing the
 * read trace resets its buffer but leaves the table as it is.
 */
#include "debug/commands/trace/mmio_trace_commands.h"

#include "debug/args/args.h"
#include "debug/helpers/filter_args/filter_args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/recording/frame_history.h"
#include "debug/recording/recording.h"
#include "debug/server/server.h"

u32 g_capture_freeze_frame = 0;

namespace {

constexpr int kMaxRanges = 8;
// Masking with this folds the CPU's address segments together: 0xBF801070 and 0x9F801070 both
// become 0x1F801070.
constexpr u32 kPhys = 0x1FFFFFFFu;

struct Range {
  u32 lo, hi;
};

Range s_mmio_rtrace_ranges[kMaxRanges];
int s_mmio_rtrace_range_count;

// Nothing records port traffic yet, so an allocated trace lists nothing.
void empty_dump(u32 id, TraceBuffer b, const char *missing) {
  if (!trace_buffer_allocated(b)) {
    send_fail(id, missing);
    return;
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"available\":0,\"entries\":[],\"emitted\":0}", (int)id);
}

} // namespace

// This writes slots 0 and 1 and sets the count to 2, so a call after ranges were armed drops them.
void mmio_trace_commands_start() {
  s_mmio_rtrace_ranges[0] = {0x1F801800u, 0x1F801804u}; // CD-ROM ports
  s_mmio_rtrace_ranges[1] = {0x1F801070u, 0x1F801078u}; // interrupt status and mask
  s_mmio_rtrace_range_count = 2;
}

void handle_mmio_dump(u32 id, const char *) { empty_dump(id, kMmioWriteTrace, "mmio trace not initialized"); }

void handle_mmio_clear(u32 id, const char *) {
  trace_buffer_reset(kMmioWriteTrace);
  send_ok(id);
}

void handle_capture_freeze(u32 id, const char *request) {
  const int frame = debug_arg_int(request, "frame", -1);
  // An absent or negative frame leaves the setting alone, which makes a bare request a query.
  // Frame 0 turns the freeze off.
  if (frame >= 0) g_capture_freeze_frame = (u32)frame;
  const u32 cur = (u32)debug_frame_count();
  // The unsigned subtraction covers the "none" case: 0 - 1 wraps to 0xFFFFFFFF, which is not below
  // a 32-bit frame number, so frozen is 0. With a freeze frame of 100 the test is 99 < cur, true
  // from frame 100 on.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"freeze_frame\":%u,\"cur_frame\":%u,\"frozen\":%d}", (int)id,
                        g_capture_freeze_frame, cur, g_capture_freeze_frame - 1u < cur ? 1 : 0);
}

void handle_rtrace_dump(u32 id, const char *) { empty_dump(id, kMmioReadTrace, "rtrace not initialized"); }

void handle_rtrace_clear(u32 id, const char *) {
  trace_buffer_reset(kMmioReadTrace);
  send_ok(id);
}

void handle_rtrace_arm(u32 id, const char *request) {
  u32 lo = 0, hi = 0;
  if (!debug_range_args(id, request, &lo, &hi)) return;
  // Testing before the increment keeps the count within the array. After the two default ranges,
  // six slots are left.
  if (s_mmio_rtrace_range_count >= kMaxRanges) {
    send_fail(id, "max ranges reached");
    return;
  }
  const int slot = s_mmio_rtrace_range_count++;
  s_mmio_rtrace_ranges[slot] = {lo & kPhys, hi & kPhys};
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"slot\":%d,\"lo\":\"0x%08X\",\"hi\":\"0x%08X\"}", (int)id, slot, lo & kPhys,
                        hi & kPhys);
}

void handle_rtrace_ranges(u32 id, const char *) {
  // This reply goes out in several sends, with the closing text last. Output from elsewhere
  // between them would break the JSON.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"count\":%d,\"ranges\":[", (int)id, s_mmio_rtrace_range_count);
  for (int i = 0; i < s_mmio_rtrace_range_count; ++i)
    debug_server_send_fmt("%s{\"slot\":%d,\"lo\":\"0x%08X\",\"hi\":\"0x%08X\"}", i ? "," : "", i, s_mmio_rtrace_ranges[i].lo,
                          s_mmio_rtrace_ranges[i].hi);
  debug_server_send_line("]}");
}

void handle_rtrace_stats(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"capacity\":262144,\"oldest_seq\":0,\"newest_seq\":0,\"ranges\":%d}",
                        (int)id, s_mmio_rtrace_range_count);
}

void handle_gp1_dump(u32 id, const char *) { empty_dump(id, kGp1Trace, "gp1 trace not initialized"); }
