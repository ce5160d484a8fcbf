#include "debug/commands/commands.h"
#include "debug/commands/watch_commands.h"

#include <new>
#include <string>

#include "core/bus/bus.h"
#include "debug/args/args.h"
#include "debug/helpers/filter_args/filter_args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/recording/recording.h"
#include "debug/server/server.h"

namespace {

constexpr int kWatchSlots = 8;
constexpr int kMaxRanges = 64;
constexpr u32 kPhys = 0x1FFFFFFFu;

struct Watchpoint {
  u32 addr;
  u8 value;
  u32 active;
};

struct Range {
  u32 lo, hi;
};

// Guest words the game's event and card code keep, watched by default.
constexpr Range kDefaultRanges[] = {
    {0x79EB0, 0x79EC0}, {0x79DF0, 0x79E04}, {0xE044, 0xE054},   {0x66940, 0x66954},   {0x1B6810, 0x1B6830},
    {0x7514, 0x7518},   {0x7528, 0x7530},   {0x755A, 0x755C},   {0x7520, 0x7524},     {0x74A4, 0x74A8},
    {0x75C0, 0x75C8},   {0x74B8, 0x74C0},   {0x72F0, 0x72F4},   {0xB9D0, 0xB9F0},     {0x66BC0, 0x66BD0},
    {0x97420, 0x97430}, {0xB4E2C, 0xB4E40}, {0xB4E50, 0xB4E68}, {0xB4ECC, 0xB4ED4},   {0xE3880, 0xE3888},
    {0x13AF50, 0x13AF60}, {0x7260, 0x7270},
};

Watchpoint s_watchpoints[kWatchSlots];
Range s_wtrace_ranges[kMaxRanges];
int s_wtrace_range_count;
int s_wtrace_boot_range_count;
int s_wtrace_trans_range_count;

// Both ends of a range argument pair; false after answering the failure.
bool range_args(u32 id, const char *request, u32 *lo, u32 *hi) {
  if (!debug_range_args(id, request, lo, hi)) return false;
  *lo &= kPhys;
  *hi &= kPhys;
  return true;
}

// A dump of a buffer nothing records into: its arguments are read and the
// list is empty.
void empty_dump(u32 id, TraceBuffer b, const char *missing, const char *members) {
  if (!trace_buffer_allocated(b)) {
    send_fail(id, missing);
    return;
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,%s}", (int)id, members);
}

void reset(u32 id, TraceBuffer b) {
  trace_buffer_reset(b);
  send_ok(id);
}

} // namespace

void watch_commands_start() {
  for (Watchpoint &w : s_watchpoints) w = {};
  s_wtrace_range_count = 0;
  for (const Range &r : kDefaultRanges) s_wtrace_ranges[s_wtrace_range_count++] = r;
  s_wtrace_boot_range_count = 1;
  s_wtrace_trans_range_count = 1;
}

void handle_watch(u32 id, const char *request) {
  u32 addr = 0;
  if (!debug_arg_hex_given(request, "addr", &addr)) {
    send_fail(id, "missing addr");
    return;
  }
  for (int slot = 0; slot < kWatchSlots; ++slot) {
    Watchpoint &w = s_watchpoints[slot];
    if (w.active) continue;
    w = {addr, (u8)psx_read_byte(addr), 1};
    debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"slot\":%d,\"addr\":\"0x%08X\"}", (int)id, slot, addr);
    return;
  }
  send_fail(id, "all watchpoint slots full (max 8)");
}

void handle_unwatch(u32 id, const char *request) {
  u32 addr = 0;
  if (!debug_arg_hex_given(request, "addr", &addr)) {
    send_fail(id, "missing addr");
    return;
  }
  for (Watchpoint &w : s_watchpoints) {
    if (!w.active || w.addr != addr) continue;
    w.active = 0;
    send_ok(id);
    return;
  }
  send_fail(id, "watchpoint not found");
}

void handle_wtrace_add(u32 id, const char *request) {
  u32 lo = 0, hi = 0;
  if (!range_args(id, request, &lo, &hi)) return;
  if (s_wtrace_range_count >= kMaxRanges) {
    send_fail(id, "max ranges reached");
    return;
  }
  const int slot = s_wtrace_range_count++;
  s_wtrace_ranges[slot] = {lo, hi};
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"slot\":%d,\"lo\":\"0x%08X\",\"hi\":\"0x%08X\"}", (int)id, slot, lo, hi);
}

void handle_wtrace_del(u32 id, const char *request) {
  const int slot = debug_arg_int(request, "slot", -1);
  if (slot < 0 || slot >= s_wtrace_range_count) {
    send_fail(id, "invalid slot");
    return;
  }
  for (int k = slot; k + 1 < s_wtrace_range_count; ++k) s_wtrace_ranges[k] = s_wtrace_ranges[k + 1];
  --s_wtrace_range_count;
  send_ok(id);
}

void handle_wtrace_disarm_all(u32 id, const char *) {
  s_wtrace_range_count = 0;
  send_ok(id);
}

void handle_wtrace_range(u32 id, const char *request) {
  u32 lo = 0, hi = 0;
  if (!range_args(id, request, &lo, &hi)) return;
  s_wtrace_ranges[0] = {lo, hi};
  s_wtrace_range_count = lo != hi ? 1 : 0;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"lo\":\"0x%08X\",\"hi\":\"0x%08X\"}", (int)id, lo, hi);
}

void handle_wtrace_ranges(u32 id, const char *) {
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"count\":%d,\"ranges\":[", (int)id, s_wtrace_range_count);
    for (int i = 0; i < s_wtrace_range_count; ++i)
      reply_append(t, "%s{\"slot\":%d,\"lo\":\"0x%08X\",\"hi\":\"0x%08X\"}", i ? "," : "", i, s_wtrace_ranges[i].lo,
                   s_wtrace_ranges[i].hi);
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_wtrace_dump(u32 id, const char *) {
  empty_dump(id, kWriteTrace, "trace not initialized", "\"total\":0,\"available\":0,\"entries\":[],\"emitted\":0");
}

void handle_wtrace_stats(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"capacity\":262144,\"oldest_seq\":0,\"newest_seq\":0,\"ranges\":%d}",
                        (int)id, s_wtrace_range_count);
}

void handle_wtrace_clear(u32 id, const char *) { reset(id, kWriteTrace); }

void handle_wtrace_boot_dump(u32 id, const char *) {
  empty_dump(id, kWriteTraceBoot, "boot trace not initialized", "\"total\":0,\"stored\":0,\"entries\":[],\"emitted\":0");
}

void handle_wtrace_boot_summary(u32 id, const char *) {
  empty_dump(id, kWriteTraceBoot, "boot trace not initialized",
             "\"total\":0,\"stored\":0,\"distinct\":0,\"overflow\":false,\"entries\":[]");
}

void handle_wtrace_boot_stats(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"stored\":0,\"capacity\":262144,\"newest_seq\":0,\"ranges\":%d,\"full\":false}",
                        (int)id, s_wtrace_boot_range_count);
}

void handle_wtrace_boot_reset(u32 id, const char *) { reset(id, kWriteTraceBoot); }

void handle_wtrace_all_dump(u32 id, const char *) {
  empty_dump(id, kWriteTraceAll, "wtrace_all not initialized", "\"total\":0,\"available\":0,\"entries\":[],\"emitted\":0");
}

void handle_wtrace_all_stats(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"capacity\":4194304,\"oldest_seq\":0,\"newest_seq\":0}", (int)id);
}

void handle_wtrace_all_reset(u32 id, const char *) { reset(id, kWriteTraceAll); }

void handle_wtrace_trans_dump(u32 id, const char *) {
  empty_dump(id, kWriteTraceTrans, "wtrace_trans not initialized", "\"total\":0,\"available\":0,\"entries\":[],\"emitted\":0");
}

void handle_wtrace_trans_stats(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"capacity\":1048576,\"oldest_seq\":0,\"newest_seq\":0,\"ranges\":%d}",
                        (int)id, s_wtrace_trans_range_count);
}

void handle_wtrace_trans_reset(u32 id, const char *) { reset(id, kWriteTraceTrans); }

void handle_call_focus_dump(u32 id, const char *) {
  empty_dump(id, kCallFocus, "call_focus not initialized",
             "\"total\":0,\"available\":0,\"oldest\":0,\"seq_lo\":0,\"seq_hi\":0,\"entries\":[],\"emitted\":0");
}

void handle_call_focus_stats(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"capacity\":1048576,\"oldest_seq\":0,\"newest_seq\":0}", (int)id);
}

void handle_call_focus_reset(u32 id, const char *) { reset(id, kCallFocus); }
