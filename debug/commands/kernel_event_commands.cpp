/*
 * Reports kernel event blocks and the interrupt-mask trace. The snapshot handler reads the event
 * table from emulated RAM and the registers from the live CPU at the time of the request, while
 * the mask handler lists earlier records from a ring. The table's address and size come from guest
 * memory and can hold anything, so both are bounded before they are used.
 */
#include "debug/commands/commands.h"
#include "debug/commands/kernel_event_commands.h"

#include <new>
#include <string>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/diag/diag.h"
#include "core/irq/irq.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/recording/dirty_break.h"
#include "debug/recording/evcb_walk_ring.h"
#include "debug/recording/frame_history.h"
#include "debug/server/server.h"

namespace {

using ull = unsigned long long;

constexpr u32 kEvcbSize = 28;
// 0x200000 - 28, the last offset at which a whole entry fits in 2 MiB of RAM.
constexpr u32 kLastEntryStart = 0x1FFFE4;

// A little-endian RAM word at a physical offset; 0 past the end of RAM.
u32 ram_word(u32 offset) { return offset <= PSX_RAM_SIZE - 4 ? psx_le_get32(g_psx_ram + offset) : 0; }

} // namespace

void handle_evcb_snapshot(u32 id, const char *) {
  const CPUState *cpu = debug_cpu_ptr;
  if (!cpu) {
    send_fail(id, "no cpu ptr");
    return;
  }
  const u32 base = ram_word(0x120), size = ram_word(0x124);
  // Only whole entries count: below the cap, 27 bytes give none, 55 give one and 56 give two. The
  // size in the reply stays as read from RAM.
  const u32 count = size / kEvcbSize < kEvcbWalkMaxEntries ? size / kEvcbSize : kEvcbWalkMaxEntries;
  const u32 listed = size < kEvcbSize ? 0 : size <= 55 ? 1 : count;
  try {
    std::string t;
    reply_append(t,
                 "{\"id\":%d,\"ok\":true,\"snapshot\":{\"seq\":%llu,\"fn_entry_seq\":%llu,\"tag\":\"entry\",\"evcb_base\":\"0x%08X\","
                 "\"evcb_total_bytes\":%u,\"entry_count\":%u,\"a0\":\"0x%08X\",\"a1\":\"0x%08X\",\"v0\":\"0x%08X\","
                 "\"counter_7514\":%u,\"flag_755A\":\"0x%08X\",\"flag_75C0\":\"0x%08X\",\"frame\":%llu,\"entries\":[",
                 (int)id, ~0ull, ~0ull, base, size, count, cpu->gpr[4], cpu->gpr[5], cpu->gpr[2], ram_word(0x7514),
                 (u32)g_psx_ram[0x755A], ram_word(0x75C0), (ull)debug_frame_count());
    for (u32 i = 0; i < listed; ++i) {
      // Keeps the low 21 bits, which turns a segment address into a RAM offset: base 0xA000E028
      // gives 0xE028, and entry 2 starts at 0xE060.
      const u32 at = (base & 0x1FFFFFu) + kEvcbSize * i;
      u32 w[5] = {};
      // An entry that would run past the end is still listed, with zero words, so the numbering
      // has no gaps.
      if (at <= kLastEntryStart)
        for (u32 k = 0; k < 5; ++k) w[k] = ram_word(at + 4 * k);
      reply_append(t,
                   "%s{\"i\":%u,\"class\":\"0x%08X\",\"status\":\"0x%08X\",\"spec\":\"0x%08X\",\"mode\":\"0x%08X\",\"fhandler\":\"0x%08X\"}",
                   i ? "," : "", i, w[0], w[1], w[2], w[3], w[4]);
    }
    t += "]}}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_evcb_walk_dump(u32 id, const char *) {
  if (!evcb_walk_ring_allocated()) {
    send_fail(id, "evcb ring not allocated");
    return;
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"entry_count\":0,\"exit_count\":0,\"shown\":0,\"snapshots\":[]}\n",
                        (int)id);
}

void handle_evcb_walk_stats(u32 id, const char *) {
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"total\":0,\"entry_count\":0,\"exit_count\":0,\"unwound_count\":0,"
                        "\"pending_active\":0,\"ring_cap\":%u,\"max_entries\":%u}\n",
                        (int)id, kEvcbWalkRingCap, kEvcbWalkMaxEntries);
}

void handle_imask_trace(u32 id, const char *request) {
  int requested = debug_arg_int(request, "count", 64);
  requested = requested < 1 ? 1 : requested > PSX_IMASK_TRACE_SIZE ? PSX_IMASK_TRACE_SIZE : requested;
  const int only_b7c = debug_arg_int(request, "only_b7c", 0);
  int next = 0, total = 0;
  const ImaskTraceEntry *ring = memory_get_imask_trace(&next, &total);
  // A ring may hold fewer records than requested. This is settled before the only_b7c filter, so
  // the filter picks from the newest count records and may list fewer.
  const int count = total < requested ? (total < 0 ? 0 : total) : requested;
  try {
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"bit7_sets\":%u,\"bit7_clears\":%u,\"total\":%d,\"count\":%d,\"entries\":[",
                 (int)id, memory_get_imask_bit7_set_count(), memory_get_imask_bit7_clear_count(), total, count);
    // Commas follow the entries written, not k, because the filter can skip the first ones.
    bool first = true;
    for (int k = 0; ring && k < count; ++k) {
      // Starts count records before next, so the order is oldest first. The subtraction can wrap
      // in u32, which lands on the right slot when the ring size is a power of two: with size 8,
      // next 2 and count 5, the first slot is 5.
      const ImaskTraceEntry &e = ring[((u32)next - (u32)count + (u32)k) % PSX_IMASK_TRACE_SIZE];
      if (only_b7c && !e.bit7_cleared) continue;
      reply_append(t,
                   "%s{\"old\":\"0x%03X\",\"new\":\"0x%03X\",\"func\":\"0x%08X\",\"pc\":\"0x%08X\",\"w\":%u,\"b7s\":%u,\"b7c\":%u,\"exc\":%u}",
                   first ? "" : ",", e.old_mask, e.new_mask, e.func, e.store_pc, (unsigned)e.width, (unsigned)e.bit7_set,
                   (unsigned)e.bit7_cleared, (unsigned)e.in_exception);
      first = false;
    }
    t += "]}\n";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}
