/*
 * Reports the SIO byte trace and the guest thread-context ring, and gives fixed empty replies for
 * the traces that are not kept. Both live rings are read the same way: a running total says how
 * many entries are held, and a masked index finds their slots, oldest first. SIO replies are
 * streamed entry by entry, while the thread-context reply is built as one string.
 */
#include "debug/commands/trace/sio_thread_trace_commands.h"

#include "core/dispatch/dispatch.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"
#include "devices/sio/sio.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

using ull = unsigned long long;

constexpr int kAbsent = INT_MIN;

// Writes one entry without a separator; the caller sends the comma first, since it knows whether
// an entry came before.
void send_sio_entry(const SioTraceEntry &e) {
  debug_server_send_fmt("{\"seq\":%u,\"tx\":\"0x%02X\",\"rx\":\"0x%02X\",\"mc_pre\":%d,\"mc_post\":%d,\"dev_pre\":%d,"
                        "\"dev_post\":%d,\"ctrl\":\"0x%04X\",\"func\":\"0x%08X\",\"abort\":%d,\"irq_cd\":%d,\"in_exc\":%d,"
                        "\"ctr\":%d,\"sr\":\"0x%08X\",\"slot0\":%d,\"slot1\":%d}",
                        e.seq, e.tx, e.rx, e.mc_state_before, e.mc_state_after, e.device_before, e.device_after, e.ctrl,
                        e.func, e.aborted, e.countdown, e.in_exception, e.ram_7514, e.sr, e.slot0_state, e.slot1_state);
}

} // namespace

void handle_sio_trace(u32 id, const char *request) {
  const int asked = std::clamp(debug_arg_int(request, "count", 64), 1, (int)SIO_TRACE_CAPACITY);
  const SioTraceEntry *ring = nullptr;
  u32 head = 0;
  const u32 total = sio_get_trace(&ring, &head);
  // The total keeps counting after the ring is full, so the number of entries held is capped at
  // the capacity.
  const u32 held = std::min(total, SIO_TRACE_CAPACITY);
  // Without a ring pointer the list is empty, though the total is still reported.
  const u32 n = ring ? std::min((u32)asked, held) : 0;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":%u,\"count\":%d,\"entries\":[", (int)id, total, (int)n);
  for (u32 k = 0; k < n; ++k) {
    if (k) debug_server_send_fmt(",");
    // The head is the slot after the newest entry. The subtraction may wrap below zero, and the
    // mask brings it back, which needs a power-of-two capacity. In a ring of 8 with head 2 and n
    // 4, the slots read are 6, 7, 0 and 1.
    send_sio_entry(ring[(head - n + k) & (SIO_TRACE_CAPACITY - 1)]);
  }
  debug_server_send_fmt("]}\n");
}

void handle_sio_trace_window(u32 id, const char *request) {
  const int seq = debug_arg_int(request, "seq", kAbsent);
  // Since kAbsent is negative, this refuses an absent seq as well as a negative one.
  if (seq < 0) return send_fail(id, "missing seq");
  const int before = debug_arg_int(request, "before", 8);
  const int after = debug_arg_int(request, "after", 16);
  const SioTraceEntry *ring = nullptr;
  u32 head = 0;
  const u32 total = sio_get_trace(&ring, &head);
  // Sequence numbers start at 0, so in a ring of 8 that has seen 20 entries the oldest one left is
  // 12.
  const u32 oldest = total > SIO_TRACE_CAPACITY ? total - SIO_TRACE_CAPACITY : 0;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":%u,\"oldest\":%u,\"seq\":%d,\"entries\":[", (int)id, total,
                        oldest, seq);
  int emitted = 0;
  if (ring && total > 0) {
    // The 64-bit sums keep a seq near INT_MAX from overflowing. Negative before and after values
    // count as 0. For seq 3 with before 8 the start would be -5, and it is raised to the oldest
    // entry; a seq past the newest entry can leave the window empty.
    const long long lo = std::max((long long)seq - std::max(before, 0), (long long)oldest);
    const long long hi = std::min((long long)seq + std::max(after, 0), (long long)total - 1);
    for (long long s = lo; s <= hi; ++s) {
      const SioTraceEntry &e = ring[(u32)s & (SIO_TRACE_CAPACITY - 1)];
      // A slot is printed when it still holds the wanted sequence number, so a slot holding
      // another entry is skipped.
      if (e.seq != (u32)s) continue;
      // Because slots can be skipped, the comma depends on the number emitted and not on the loop
      // position.
      if (emitted++) debug_server_send_fmt(",");
      send_sio_entry(e);
    }
  }
  debug_server_send_fmt("],\"emitted\":%d}\n", emitted);
}

void handle_thread_ctx_ring(u32 id, const char *request) {
  // A count of 0 is allowed here, unlike in handle_sio_trace, and returns the totals with no
  // entries.
  const int count = std::clamp(debug_arg_int(request, "count", 64), 0, (int)PSX_SCHED_RING_SIZE);
  const u64 total = g_thread_ctx_ring_seq;
  const u64 available = std::min<u64>(total, PSX_SCHED_RING_SIZE);
  const u64 n = std::min<u64>((u64)count, available);
  std::string t;
  t.reserve((size_t)count * 240 + 256);
  reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"available\":%llu,\"entries\":[", (int)id, (ull)total,
               (ull)available);
  for (u64 k = 0; k < n; ++k) {
    // The running total doubles as the next write position, so the last n records start at total -
    // n. The mask needs a power-of-two ring size.
    const PsxThreadCtxRecord &e = g_thread_ctx_ring[(total - n + k) & (PSX_SCHED_RING_SIZE - 1)];
    reply_append(t,
                 "%s{\"seq\":%u,\"frame\":%u,\"op\":\"%s\",\"tcb\":\"0x%08X\",\"resume_pc\":\"0x%08X\",\"sp\":\"0x%08X\","
                 "\"ra\":\"0x%08X\",\"sr\":\"0x%08X\",\"epc\":\"0x%08X\"}",
                 k ? "," : "", e.seq, e.frame, e.direction ? "restore" : "save", e.tcb, e.resume_pc, e.sp, e.ra, e.sr,
                 e.epc);
  }
  t += "]}";
  debug_server_send_line(t.c_str());
}

void handle_untraced_list(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"available\":0,\"entries\":[]}\n", (int)id);
}

void handle_untraced_window(u32 id, const char *request) {
  const int byte_seq = debug_arg_int(request, "byte_seq", kAbsent);
  // The argument is still required and echoed, although the window is empty.
  if (byte_seq < 0) return send_fail(id, "missing byte_seq");
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"available\":0,\"byte_seq\":%d,\"entries\":[],\"emitted\":0}\n",
                        (int)id, byte_seq);
}

void handle_untraced_clear(u32 id, const char *) { send_ok(id); }

void handle_thread_trace(u32 id, const char *) {
  debug_server_send_fmt(
      "{\"id\":%d,\"ok\":true,\"total\":0,\"available\":0,\"entries\":[],\"emitted\":0,\"oldest_seq\":0}\n", (int)id);
}

void handle_sreg_trace_dump(u32 id, const char *) {
  debug_server_send_fmt(
      "{\"id\":%d,\"ok\":true,\"total\":0,\"available\":0,\"oldest_seq\":0,\"entries\":[],\"emitted\":0}\n", (int)id);
}

void handle_sreg_trace_find(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"found\":false,\"total\":0,\"entries\":[]}\n", (int)id);
}

// The capacity is a fixed number in the reply and does not describe a buffer held here.
void handle_sreg_trace_stats(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"available\":0,\"capacity\":262144}\n", (int)id);
}
