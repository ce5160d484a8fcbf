/*
 * Reports control-flow diagnostics as JSON: dispatches that found no compiled code, BIOS table
 * calls, recorded HLE calls, the BIOS image identity and a few counters. The log commands share a
 * pattern in which a positive "tail" asks for the latest records by sequence number and anything
 * else gives a summary or status. Records are numbered by a running total, so a window is the
 * range from some start up to that total, limited to what the ring can still hold. Text is
 * collected in one string and sent once, which lets an allocation failure become an error reply.
 * Asking for the summary of unknown dispatches also changes state, because it recounts the table
 * afterwards.
 */
#include "debug/commands/trace/dispatch_log_commands.h"

#include <new>
#include <string>
#include <vector>

#include "core/bus/bus.h"
#include "core/diag/diag.h"
#include "core/dispatch/dispatch.h"
#include "core/hle/hle.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"

namespace {

using ull = unsigned long long;

// These limits are compared with the text length before a record is added, so a reply may exceed
// its limit by one record and the closing text.
constexpr size_t kUnknownTailStop = 0x1FFF00;
constexpr size_t kUnknownSummaryStop = 0x1FFF80;
constexpr size_t kCountsStop = 0x1FFF00;
constexpr size_t kBiosTailStop = 0x1FFE00;
constexpr size_t kHleStop = 0x7FFE00;
constexpr int kSummaryRows = 200;
// Used to work out which HLE sequence numbers can still be in the ring, so it must agree with the
// ring's real length.
constexpr u64 kHleRing = 16384;

// Gives the smallest of the request, the ring length and the number of records ever made, so total
// - n never goes below zero. A tail of 500 with a ring of 256 and a total of 100 gives 100.
// Callers pass only positive tails, because a negative one would turn into a huge unsigned value.
u64 tail_of(int tail, u64 ring, u64 total) {
  u64 n = (u64)tail;
  if (n > ring) n = ring;
  return n < total ? n : total;
}

void unknown_tail(std::string &t, u32 id, int tail) {
  const u64 total = crash_trace_unknown_seq_get();
  const u64 n = tail_of(tail, UNKNOWN_RING_SIZE, total);
  reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"unique\":%d,\"tail\":%llu,\"entries\":[", (int)id, (ull)total,
               crash_trace_unknown_unique_count(), (ull)n);
  for (u64 seq = total - n; seq < total && t.size() <= kUnknownTailStop; ++seq) {
    UnknownDispatchEntry e;
    // Only the low 16 bits of the sequence number select the entry; the number printed is the one
    // stored in the entry itself.
    crash_trace_unknown_get(&e, (u16)seq);
    reply_append(t, "%s{\"seq\":%llu,\"addr\":\"0x%08X\",\"phys\":\"0x%08X\",\"ra\":\"0x%08X\",\"a0\":\"0x%08X\",\"a1\":\"0x%08X\",\"frame\":%u}",
                 seq == total - n ? "" : ",", (ull)e.seq, e.addr, e.phys, e.ra, e.a0, e.a1, e.frame);
  }
  t += "]}";
}

// The largest counts since the previous summary, then the table counted
// again from what the ring still holds.
void unknown_summary(std::string &t, u32 id) {
  reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"unique\":%d,\"summary\":[", (int)id,
               (ull)crash_trace_unknown_seq_get(), crash_trace_unknown_unique_count());
  struct Slot {
    u32 phys;
    u64 count;
  };
  // A private copy, so the sorting below can zero counts without touching the live table.
  std::vector<Slot> slots(UNKNOWN_UNIQUE_SLOTS);
  for (u32 i = 0; i < UNKNOWN_UNIQUE_SLOTS; ++i) crash_trace_unknown_unique_slot(i, &slots[i].phys, &slots[i].count);
  // Selection by repeated scans: each row finds the largest remaining count, prints it and zeroes
  // it so the next scan finds the one after. Counts of 5, 9 and 9 come out as 9, 9, 5, and of two
  // equal counts the lower slot goes first because the comparison is strict.
  for (int row = 0; row < kSummaryRows && t.size() <= kUnknownSummaryStop; ++row) {
    Slot *best = nullptr;
    // A zero phys marks a slot as unusable for the list, and a zero count means it is empty or
    // already printed.
    for (Slot &s : slots)
      if (s.phys && s.count && (!best || s.count > best->count)) best = &s;
    if (!best) break;
    reply_append(t, "%s{\"phys\":\"0x%08X\",\"count\":%llu}", row ? "," : "", best->phys, (ull)best->count);
    best->count = 0;
  }
  t += "]}";
  // Reached only once the text is complete. If an allocation fails earlier, the exception skips
  // this call and the table keeps its counts.
  crash_trace_unknown_unique_rebuild();
}

// The table filter needs its own flag because every 32-bit value, zero included, can be asked for.
// The index filter can use a negative number to mean no filter.
bool bioscall_passes(u32 table, u32 index, bool by_table, u32 want_table, int want_index) {
  return (!by_table || table == want_table) && (want_index < 0 || index == (u32)want_index);
}

} // namespace

void handle_unknown_dispatch_log(u32 id, const char *request) {
  const int tail = debug_arg_int(request, "tail", 0);
  try {
    std::string t;
    t.reserve(4096);
    if (tail > 0) unknown_tail(t, id, tail);
    else unknown_summary(t, id);
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_bioscall_dump(u32 id, const char *request) {
  const int tail = debug_arg_int(request, "tail", 0);
  const int want_index = debug_arg_int(request, "index", -1);
  char unused[32];
  const bool by_table = json_get_str(request, "table", unused, sizeof unused) != nullptr;
  const u32 want_table = (u32)debug_arg_num(request, "table", 0);
  const u64 total = psx_bioscall_seq_get();
  try {
    std::string t;
    bool first = true;
    if (tail <= 0) {
      reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"unique\":%u,\"counts\":[", (int)id, (ull)total,
                   psx_bioscall_unique_count());
      for (u32 i = 0; i < BIOSCALL_UNIQUE_SLOTS && t.size() <= kCountsStop; ++i) {
        // Cleared for every slot, so nothing from the previous slot can carry over into the count
        // test.
        u32 table = 0, index = 0;
        u64 count = 0;
        psx_bioscall_unique_slot(i, &table, &index, &count);
        // The filters affect only the listed rows; "total" and "unique" in the head still describe
        // all calls.
        if (!count || !bioscall_passes(table, index, by_table, want_table, want_index)) continue;
        reply_append(t, "%s{\"table\":\"0x%08X\",\"index\":%u,\"count\":%llu}", first ? "" : ",", table, index, (ull)count);
        // The loop index cannot decide on the comma, since slots before the first printed one may
        // have been skipped.
        first = false;
      }
    } else {
      const u64 n = tail_of(tail, BIOSCALL_RING_SIZE, total);
      reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"tail\":%llu,\"entries\":[", (int)id, (ull)total, (ull)n);
      for (u64 seq = total - n; seq < total && t.size() <= kBiosTailStop; ++seq) {
        BiosCallEntry e;
        // The entry must be fetched successfully before its fields are tested, which the order of
        // the two conditions ensures. Skipped entries are not replaced by older ones, so a
        // filtered reply can hold fewer than "tail".
        if (!psx_bioscall_get(seq, &e) || !bioscall_passes(e.table, e.index, by_table, want_table, want_index)) continue;
        reply_append(t,
                     "%s{\"seq\":%llu,\"table\":\"0x%08X\",\"index\":%u,\"func\":\"0x%08X\",\"a0\":\"0x%08X\",\"a1\":\"0x%08X\","
                     "\"a2\":\"0x%08X\",\"a3\":\"0x%08X\",\"ra\":\"0x%08X\",\"current_func\":\"0x%08X\",\"in_exc\":%u,\"frame\":%u}",
                     first ? "" : ",", (ull)e.seq, e.table, e.index, e.func, e.a[0], e.a[1], e.a[2], e.a[3], e.ra,
                     e.current_func, (unsigned)e.in_exc, e.frame);
        first = false;
      }
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_bios_info(u32 id, const char *) {
  const PsxBiosImage &b = psx_bios_image;
  // Read once, so the printed sum and the "match" result come from the same value. The match rests
  // on this word sum alone; the sha256 and crc32 are reported without being compared.
  const u32 loaded = memory_get_bios_checksum();
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"image_id\":\"%s\",\"sha256\":\"%s\",\"crc32\":\"%08X\",\"size\":%u,"
                        "\"bundled\":%d,\"kbless_ram_lo\":\"0x%X\",\"kbless_ram_hi\":\"0x%X\",\"kbless_rom_off\":\"0x%X\","
                        "\"shell_entry_phys\":\"0x%X\",\"deliver_event_ret\":\"0x%X\",\"image_wordsum\":\"%08X\","
                        "\"loaded_wordsum\":\"%08X\",\"match\":%d}\n",
                        (int)id, b.image_id ? b.image_id : "", b.sha256 ? b.sha256 : "", b.crc32, b.size, b.bundled ? 1 : 0,
                        b.kbless_ram_lo, b.kbless_ram_hi, b.kbless_rom_off, b.shell_entry_phys, b.deliver_event_ret,
                        b.image_wordsum, loaded, b.image_wordsum == loaded ? 1 : 0);
}

void handle_hle_dump(u32 id, const char *request) {
  const int tail = debug_arg_int(request, "tail", 0);
  const u64 total = psx_hle_ring_seq();
  // Without a positive tail the reply is just the backend status, and "fn", "route" and "since"
  // have no effect.
  if (tail <= 0) {
    debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"backend\":\"%s\",\"boot_skip\":%d,\"boot_turbo_active\":%d,\"total\":%llu}",
                          (int)id, psx_bios_hle_backend_name(), psx_bios_hle_boot_skip_enabled(),
                          psx_bios_hle_boot_turbo_active(), (ull)total);
    return;
  }
  const int want_fn = debug_arg_int(request, "fn", -1), want_route = debug_arg_int(request, "route", -1);
  const int since = debug_arg_int(request, "since", -1);
  u64 start = total - tail_of(tail, kHleRing, total);
  // A given "since" replaces the tail window, then is raised to the oldest number the ring can
  // hold. With a total of 20000 and since 100 the start becomes 20000 - 16384 = 3616. Testing
  // total against the ring length first keeps that subtraction from wrapping. A since at or past
  // the total yields an empty list.
  if (since >= 0) {
    start = (u64)since;
    if (total > kHleRing && start < total - kHleRing) start = total - kHleRing;
  }
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"start\":%llu,\"entries\":[", (int)id, (ull)total, (ull)start);
    int truncated = 0;
    bool first = true;
    for (u64 seq = start; seq < total; ++seq) {
      const PsxHleRecord *r = psx_hle_ring_entry(seq);
      if (!r || (want_fn >= 0 && r->function != (u32)want_fn) || (want_route >= 0 && r->outcome != (u32)want_route)) continue;
      // Checked after the filters, so "truncated" is set only when a record that should have been
      // listed was left out.
      if (t.size() > kHleStop) {
        truncated = 1;
        break;
      }
      reply_append(t,
                   "%s{\"seq\":%llu,\"cycle\":%llu,\"cycle_last\":%llu,\"vec\":\"0x%X\",\"fn\":\"0x%02X\",\"a0\":\"0x%08X\","
                   "\"a1\":\"0x%08X\",\"a2\":\"0x%08X\",\"a3\":\"0x%08X\",\"ra\":\"0x%08X\",\"v0\":\"0x%08X\",\"repeat\":%u,"
                   "\"tcb\":\"0x%08X\",\"exc\":%u,\"route\":%u}",
                   first ? "" : ",", (ull)r->seq, (ull)r->first_cycle, (ull)r->last_cycle, r->vector, r->function, r->a[0],
                   r->a[1], r->a[2], r->a[3], r->ra, r->result, r->count, r->thread, (unsigned)r->in_exception,
                   (unsigned)r->outcome);
      first = false;
    }
    reply_append(t, "],\"truncated\":%d}\n", truncated);
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_dispatch_stats(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"static_hits\":%llu,\"miss_total\":%llu,\"miss_unique\":%d}", (int)id,
                        (ull)g_dispatch_static_hits, (ull)crash_trace_unknown_seq_get(), crash_trace_unknown_unique_count());
}

// No log of ordinary dispatches is kept, so nothing is ever found.
void handle_dispatch_check(u32 id, const char *request) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"addr\":\"0x%08X\",\"found\":false,\"total\":0}", (int)id,
                        (u32)debug_arg_num(request, "addr", 0));
}

void handle_dispatch_tail(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"count\":0,\"addrs\":[]}", (int)id);
}
