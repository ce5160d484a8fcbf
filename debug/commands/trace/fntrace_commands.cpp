/*
 * Manages the list of armed function addresses and prints the records of the function-trace ring.
 * Arming and clearing go straight to the tracer, while the dump reads its ring directly through
 * the global sequence counter. A dump either walks a requested sequence range forward or, with no
 * range, walks back from the newest record.
 */
#include "debug/commands/trace/fntrace_commands.h"

#include <new>
#include <string>

#include "core/interp/interp.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"

namespace {

using ull = unsigned long long;

// The dump stops adding records past this length of its 4 MiB text.
constexpr size_t kDumpStop = 0x3FFF00;
constexpr int kMaxCount = (int)FNTRACE_RING_SIZE;

// Tells an absent key from one whose value is zero, which a default value could not do.
bool given(const char *request, const char *key) {
  char unused[32];
  return json_get_str(request, key, unused, sizeof unused) != nullptr;
}

} // namespace

void handle_fntrace_arm(u32 id, const char *request) {
  u32 target = 0;
  if (!debug_arg_hex_given(request, "target", &target)) {
    send_fail(id, "missing target");
    return;
  }
  // A target of zero is not an address to arm but a request to empty the whole list.
  if (!target) {
    fntrace_arm_clear();
    send_ok(id);
    return;
  }
  fntrace_arm((int)target);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"target\":\"0x%08X\",\"armed\":%u}", (int)id, target,
                        fntrace_arm_count());
}

void handle_fntrace_arm_clear(u32 id, const char *) {
  fntrace_arm_clear();
  send_ok(id);
}

void handle_fntrace_armed(u32 id, const char *) {
  try {
    std::string t;
    const u32 n = fntrace_arm_count();
    reply_append(t, "{\"id\":%d,\"ok\":true,\"count\":%u,\"targets\":[", (int)id, n);
    for (u32 i = 0; i < n; ++i) reply_append(t, "%s\"0x%08X\"", i ? "," : "", fntrace_arm_get(i));
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_fntrace_clear(u32 id, const char *) {
  fntrace_clear();
  send_ok(id);
}

void handle_fntrace_dump(u32 id, const char *request) {
  const u32 lo = debug_arg_hex(request, "target_lo", 0), hi = debug_arg_hex(request, "target_hi", 0xFFFFFFFFu);
  // Either key alone switches to the forward walk, and the missing one then reads as 0.
  const bool window = given(request, "seq_lo") || given(request, "seq_hi");
  const u64 seq_lo = debug_arg_num(request, "seq_lo", 0), seq_hi = debug_arg_num(request, "seq_hi", 0);
  int count = debug_arg_int(request, "count", 256);
  count = count < 1 ? 1 : count > kMaxCount ? kMaxCount : count;

  const u64 total = g_fntrace_seq;
  const u64 available = total < FNTRACE_RING_SIZE ? total : FNTRACE_RING_SIZE;
  const u64 oldest = total - available;
  u64 start = 0, end = 0;
  if (window) {
    // The range is half open and limited to records still in the ring. With 100 records all held,
    // seq_lo 40 and seq_hi 60 visit 40 to 59. A seq_hi of 0 or above the total means up to the
    // newest.
    start = seq_lo > oldest ? seq_lo : oldest;
    end = seq_hi >= 1 && seq_hi <= total ? seq_hi : total;
    // A start past the end becomes an empty range; otherwise end - start would wrap to a huge
    // visit count.
    if (start > end) start = end;
  }
  try {
    std::string t;
    reply_append(t,
                 "{\"id\":%d,\"ok\":true,\"total\":%llu,\"available\":%llu,\"seq_lo\":%llu,\"seq_hi\":%llu,"
                 "\"target_lo\":\"0x%08X\",\"target_hi\":\"0x%08X\",\"armed\":%u,\"entries\":[",
                 (int)id, (ull)total, (ull)available, (ull)start, (ull)end, lo, hi, fntrace_arm_count());
    int emitted = 0;
    const u64 visits = window ? end - start : available;
    // The count limits the records printed, not those visited, so the walk goes on past addresses
    // outside the range until enough have matched.
    for (u64 k = 0; k < visits && emitted < count && t.size() <= kDumpStop && g_fntrace_ring; ++k) {
      const u64 seq = window ? start + k : total - 1 - k;
      // The mask works as a modulus only while the ring size is a power of two.
      const FntraceRecord &r = g_fntrace_ring[seq & (FNTRACE_RING_SIZE - 1)];
      // target_hi is exclusive, so an equal target_lo and target_hi match nothing.
      if (r.pc < lo || r.pc >= hi) continue;
      reply_append(t,
                   "%s{\"seq\":%llu,\"target\":\"0x%08X\",\"ra\":\"0x%08X\",\"a0\":\"0x%08X\",\"a1\":\"0x%08X\","
                   "\"a2\":\"0x%08X\",\"a3\":\"0x%08X\",\"s3\":\"0x%08X\",\"sp\":\"0x%08X\",\"frame\":%u}",
                   emitted ? "," : "", (ull)seq, r.pc, r.ra, r.a0, r.a1, r.a2, r.a3, r.s3, r.sp, r.frame);
      ++emitted;
    }
    reply_append(t, "],\"emitted\":%d}\n", emitted);
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}
