/*
 * Answers debug requests about memory-card traffic by turning records kept by the SIO device and
 * the diagnostics code into JSON. The handlers borrow a ring pointer and a cursor from an
 * accessor, pick a window of recent records and print them oldest first where a cursor is
 * available. Replies take two forms: some are sent piecewise as head, records and tail, while
 * others are built in one string and sent at the end, so a failed allocation can still be answered
 * with an error. Two trace commands have no records behind them and reply with an empty list.
 * Apart from the two reset commands, the handlers leave the logs as they found them.
 */
#include "debug/commands/trace/card_trace_commands.h"

#include <new>
#include <string>

#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/sio.h"
#include "platform/clamp/clamp.h"

namespace {

using ull = unsigned long long;

// Tested before a record is added, so the finished text can pass this length by one record and the
// closing brackets. The count in the head is written earlier and does not shrink when the list
// stops here.
constexpr size_t kReadSummaryStop = 15871;
constexpr size_t kDataWritesStop = 0xFE00;
// Serves both as the upper limit for the requested count and as the modulus for the ring index, so
// it has to equal the real length of the ring that card_data_writes_get hands out.
constexpr u32 kDataWritesRing = 4096;


// The position in the table is the outcome code, so the order must follow the values stored in the
// record: 3 gives "abort_reset". Codes from 7 up fall past the table and give "unknown".
const char *end_reason_name(u8 v) {
  static const char *const names[] = {"open", "success", "abort_reselect", "abort_reset", "abort_slot", "abort_bad_cmd", "abort_other"};
  return v < sizeof names / sizeof names[0] ? names[v] : "unknown";
}

const char *source_name(u8 v) { return v == 1 ? "card" : v == 2 ? "pad" : "unknown"; }

// Entry 0 is a placeholder that reads the same as an out-of-range kind, so real names start at 1;
// kind 4, for example, prints "tx".
const char *handoff_kind_name(u8 v) {
  static const char *const names[] = {"?", "probe_abort", "b7_set", "b7_clear", "tx", "card_ack", "unstick",
                                      "select_flush_ack", "ack_deferred_istat7", "nest_irq_pulse", "b7_hold"};
  return v < sizeof names / sizeof names[0] ? names[v] : "?";
}

// Writes only the elements, and the caller supplies the brackets. With n at 0 nothing is added and
// the caller's list comes out empty but valid.
void append_bytes(std::string &t, const u8 *bytes, u32 n) {
  for (u32 i = 0; i < n; ++i) reply_append(t, "%s\"0x%02X\"", i ? "," : "", bytes[i]);
}

// The separating comma goes in front of the record, because at this point nobody knows whether
// another one will pass the filter. The caller says through first whether the comma must be left
// out.
void send_txn(const SioCardTxn &x, bool live, bool first) {
  std::string t = first ? "" : ",";
  reply_append(t,
               "{\"txn_seq\":%u,\"slot\":%u,\"cmd\":\"0x%02X\",\"sector\":\"0x%04X\",\"bytes\":%u,\"acks\":%u,"
               "\"start_byte_seq\":%u,\"end_byte_seq\":%u,\"start_func\":\"0x%08X\",\"end_func\":\"0x%08X\","
               "\"end_reason\":\"%s\",\"terminal_state\":%u,\"live\":%s,\"tx\":[",
               x.txn, (unsigned)x.port, (unsigned)x.cmd, (unsigned)x.sector, (unsigned)x.byte_count,
               (unsigned)x.acked_address_bytes, x.byte_seq_open, x.byte_seq_last, x.func_open, x.func_close,
               end_reason_name(x.outcome), (unsigned)x.step_closed, live ? "true" : "false");
  // The "bytes" field reports the full byte count, but the tx and rx lists stop at 256 elements
  // each. A reader must therefore not expect the list length to equal "bytes" for longer
  // transactions.
  const u32 n = x.byte_count < 256 ? x.byte_count : 256;
  append_bytes(t, x.tx, n);
  t += "],\"rx\":[";
  append_bytes(t, x.rx, n);
  t += "]}";
  debug_server_send_line(t.c_str());
}

void send_irq(const SioIrqEntry &e, bool first) {
  debug_server_send_fmt("%s{\"seq\":%u,\"src\":\"%s\",\"slot\":%u,\"delay\":%u,\"byte_seq\":%u,\"mc_state\":%u,"
                        "\"active_device\":%u,\"ctrl\":\"0x%04X\",\"func\":\"0x%08X\",\"counter_7514\":%u,"
                        "\"i_stat_before\":\"0x%08X\",\"i_stat_after\":\"0x%08X\"}",
                        first ? "" : ",", e.seq, source_name(e.source), (unsigned)e.slot, (unsigned)e.delay, e.byte_seq,
                        e.mc_state, e.active_device, e.ctrl, e.func, e.ram_7514, e.istat_before, e.istat_after);
}

} // namespace

void handle_card_trace_dump(u32 id, const char *request) {
  char unused[32];
  // Only the presence of either key matters here; the text copied into the buffer is discarded.
  const bool filtered = json_get_str(request, "addr_lo", unused, sizeof unused) ||
                        json_get_str(request, "addr_hi", unused, sizeof unused);
  int count = debug_arg_int(request, "count", 200);
  if (count > 65536) count = 65536;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"count\":%d,\"filtered\":%d,\"entries\":[]}\n", (int)id, count,
                        filtered ? 1 : 0);
}

void handle_card_txn_dump(u32 id, const char *request) {
  const int count = psx_clamp_int(debug_arg_int(request, "count", 16), 1, 65536);
  const int slot = debug_arg_int(request, "slot", -1);
  const SioCardTxn *ring = nullptr;
  u32 idx = 0;
  int open = 0;
  const u32 closed = sio_get_card_txns(&ring, &idx, &open);
  const u32 n = (u32)count < closed ? (u32)count : closed;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total_closed\":%u,\"open\":%s,\"slot_filter\":%d,\"count\":%u,\"entries\":[",
                        (int)id, closed, open ? "true" : "false", slot, n);
  int emitted = 0;
  for (u32 k = 0; ring && k < n; ++k) {
    // idx is the slot after the newest record, so the window starts n slots before it and runs
    // forward in time. With idx 5 and n 3 the slots are 2, 3 and 4.
    const SioCardTxn &x = ring[(idx - n + k) % SIO_CARD_TXN_CAPACITY];
    // The slot filter works inside the window already chosen, so it can leave fewer records than
    // "count" even when older ones would match. The "emitted" field at the end carries the real
    // number.
    if (slot >= 0 && x.port != (u32)slot) continue;
    send_txn(x, false, emitted++ == 0);
  }
  // The transaction still in progress is sent last, as it is the newest. It is not part of
  // "count", so "emitted" can be one higher. Sharing the emitted counter with the loop keeps the
  // comma right even if the filter dropped every closed one.
  const SioCardTxn *live = sio_get_card_txn_live();
  if (live && (slot < 0 || live->port == (u32)slot)) send_txn(*live, true, emitted++ == 0);
  debug_server_send_fmt("],\"emitted\":%d}\n", emitted);
}

void handle_card_read_summary(u32 id, const char *) {
  const PsxCardReadRecord *ring = nullptr;
  const int count = card_read_summary_get(&ring);
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"count\":%d,\"cap\":32,\"entries\":[", (int)id, count);
    for (int i = 0; ring && i < count && t.size() <= kReadSummaryStop; ++i) {
      const PsxCardReadRecord &r = ring[i];
      // Sixteen bytes at two digits each plus the terminator make 33. Each snprintf writes two
      // digits and a terminator, which the next one overwrites.
      char peek[33];
      for (int b = 0; b < 16; ++b) snprintf(peek + 2 * b, 3, "%02X", r.data[b]);
      reply_append(t,
                   "%s{\"seq\":%llu,\"cyc\":%llu,\"slot\":%u,\"cmd\":\"0x%02X\",\"sector\":%u,\"checksum\":\"0x%02X\","
                   "\"data_idx\":%u,\"current_func\":\"0x%08X\",\"last_store_pc\":\"0x%08X\",\"dest_ram\":\"0x%08X\","
                   "\"data_peek\":\"%s\"}",
                   i ? "," : "", (ull)r.seq, (ull)r.cycle, (unsigned)r.slot, (unsigned)r.command, (unsigned)r.sector,
                   (unsigned)r.checksum, (unsigned)r.data_index, r.func, r.store_pc, r.dest, peek);
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_card_read_summary_reset(u32 id, const char *) {
  card_read_summary_reset();
  debug_server_send_fmt("{\"id\":%d,\"ok\":true}\n", (int)id);
}

void handle_card_data_writes(u32 id, const char *request) {
  const int count = psx_clamp_int(debug_arg_int(request, "count", 256), 1, (int)kDataWritesRing);
  const PsxCardWriteRecord *ring = nullptr;
  u64 total = 0;
  u32 head = 0;
  const int avail = card_data_writes_get(&ring, &total, &head);
  const u32 n = (u32)(count < avail ? count : avail);
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total_seq\":%llu,\"avail\":%d,\"count\":%u,\"entries\":[", (int)id, (ull)total,
                 avail, n);
    for (u32 k = 0; ring && k < n && t.size() <= kDataWritesStop; ++k) {
      // The subtraction may wrap below zero, which is harmless because 4096 divides the 32-bit
      // range evenly. With head 2 and n 5 it gives 0xFFFFFFFD, and the slots visited are 4093,
      // 4094, 4095, 0 and 1.
      const PsxCardWriteRecord &w = ring[(head - n + k) % kDataWritesRing];
      reply_append(t,
                   "%s{\"seq\":%llu,\"cyc\":%llu,\"addr\":\"0x%08X\",\"value\":\"0x%08X\",\"width\":%u,\"mc_state\":%u,"
                   "\"mc_idx\":%u,\"slot\":%u,\"store_pc\":\"0x%08X\",\"func\":\"0x%08X\"}",
                   k ? "," : "", (ull)w.seq, (ull)w.cycle, w.ram_offset, w.value, (unsigned)w.width, (unsigned)w.state,
                   (unsigned)w.data_index, (unsigned)w.slot, w.store_pc, w.func);
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_card_data_writes_reset(u32 id, const char *) {
  card_data_writes_reset();
  debug_server_send_fmt("{\"id\":%d,\"ok\":true}\n", (int)id);
}

void handle_sio_irq_dump(u32 id, const char *request) {
  const int count = psx_clamp_int(debug_arg_int(request, "count", 64), 1, (int)SIO_IRQ_RING_CAPACITY);
  const int src = debug_arg_int(request, "src", -1);
  const SioIrqEntry *ring = nullptr;
  u32 idx = 0;
  const u32 total = sio_get_irq_ring(&ring, &idx);
  const u32 shown = (u32)count < total ? (u32)count : total;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":%u,\"shown\":%u,\"src_filter\":%d,\"entries\":[", (int)id, total,
                        shown, src);
  int emitted = 0;
  for (u32 k = 0; ring && k < shown; ++k) {
    const SioIrqEntry &e = ring[(idx - shown + k) % SIO_IRQ_RING_CAPACITY];
    // A negative src, the default, lets every source through. The filter runs after the window is
    // cut, so "shown" counts the records looked at and "emitted" those sent.
    if (src >= 0 && e.source != (u32)src) continue;
    send_irq(e, emitted++ == 0);
  }
  debug_server_send_fmt("],\"emitted\":%d}\n", emitted);
}

void handle_sio_irq_window(u32 id, const char *request) {
  const int byte_seq = debug_arg_int(request, "byte_seq", -1);
  // The default of -1 stands for a missing key, so a negative value sent by the client is refused
  // in the same way.
  if (byte_seq < 0) {
    send_fail(id, "missing byte_seq");
    return;
  }
  // Held as 64-bit values so that adding them to byte_seq cannot overflow an int near its upper
  // limit.
  const long long before = debug_arg_int(request, "before", 8), after = debug_arg_int(request, "after", 16);
  const int src = debug_arg_int(request, "src", -1);
  const SioIrqEntry *ring = nullptr;
  u32 idx = 0;
  const u32 total = sio_get_irq_ring(&ring, &idx);
  const u32 available = total < SIO_IRQ_RING_CAPACITY ? total : SIO_IRQ_RING_CAPACITY;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":%u,\"available\":%u,\"byte_seq\":%d,\"src_filter\":%d,\"entries\":[",
                        (int)id, total, available, byte_seq, src);
  // Both ends are inclusive. With byte_seq 100 and the defaults the window is 92 to 116. With
  // byte_seq 5 and before 8 the lower end would be negative, so lo becomes -1, which means no
  // lower bound.
  const long long hi = byte_seq + after, lo = before < byte_seq ? byte_seq - before : -1;
  int emitted = 0;
  for (u32 k = 0; ring && k < available; ++k) {
    const SioIrqEntry &e = ring[(idx - available + k) % SIO_IRQ_RING_CAPACITY];
    if ((long long)e.byte_seq > hi || (lo >= 0 && (long long)e.byte_seq < lo)) continue;
    if (src >= 0 && e.source != (u32)src) continue;
    send_irq(e, emitted++ == 0);
  }
  debug_server_send_fmt("],\"emitted\":%d}\n", emitted);
}

void handle_card_handoff(u32 id, const char *request) {
  const int count = debug_arg_int(request, "count", 64);
  u32 idx = 0, total = 0;
  const CardHandoffEntry *ring = sio_get_card_handoff(&idx, &total);
  // The fallback keeps the modulus below from being zero when no capacity is reported.
  const u32 cap = sio_card_handoff_cap() ? sio_card_handoff_cap() : SIO_CARD_HANDOFF_CAPACITY;
  // The signed 64-bit type matters for the comparisons with the unsigned total and cap. A count of
  // -1 stays negative and ends as 0, whereas a 32-bit int would be converted to a huge unsigned
  // number and pass as a large request.
  long long n = count;
  if (n > total) n = total;
  if (n > cap) n = cap;
  if (n < 0 || !ring) n = 0;
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"armed\":%d,\"total\":%u,\"count\":%lld,\"entries\":[", (int)id,
                 sio_card_handoff_armed(), total, n);
    for (long long k = 0; k < n; ++k) {
      // Adding cap first keeps the sum from going below zero, since n is at most cap, so this
      // works for a capacity that is not a power of two. With cap 8, idx 2 and n 5 the slots are
      // 5, 6, 7, 0 and 1.
      const CardHandoffEntry &e = ring[(cap + idx - (u32)n + (u32)k) % cap];
      reply_append(t,
                   "%s{\"kind\":\"%s\",\"byte\":\"0x%02X\",\"imask\":\"0x%03X\",\"pc\":\"0x%08X\",\"func\":\"0x%08X\","
                   "\"a6c10\":\"0x%08X\",\"b4e30\":\"0x%08X\",\"b4e38\":\"0x%08X\",\"cyc\":%llu}",
                   k ? "," : "", handoff_kind_name(e.kind), (unsigned)e.byte, (unsigned)e.imask, e.store_pc, e.func,
                   e.word_a, e.word_b, e.word_c, (ull)e.cycle);
    }
    t += "]}\n";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_card_mgr_trace(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"oldest\":0,\"entries\":[]}", (int)id);
}

// There is no state behind this command, so it only acknowledges the request.
void handle_card_mgr_clear(u32 id, const char *) { send_ok(id); }
