// The call/return ring of interpreted JALR calls.
#include "core/interp/interp.h"
#include "core/interp/callret_ring.h"

#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/dispatch/dispatch.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/irq/irq.h"

// Pairs the machine state before an interpreted call with the state after it. callret_begin fills
// the next slot and returns its number, which the caller hands to callret_end when the call is
// over. Slots are taken in turn, so the 65th recorded call overwrites the first.
CallretRecord g_callret_ring[CALLRET_RING_SIZE];
u64 g_callret_seq = 0;
u32 g_callret_lo = 0, g_callret_hi = 0;

extern "C" u32 callret_begin(CPUState *cpu, u32 call_pc, u32 target) {
  // The sequence number advances only past this test, so it counts recorded calls alone.
  if (g_callret_lo == 0 || target < g_callret_lo || target >= g_callret_hi) return CALLRET_NONE;
  const u32 index = (u32)(g_callret_seq++ % CALLRET_RING_SIZE);
  const u32 *r = cpu->gpr;
  CallretRecord &c = g_callret_ring[index];
  c = CallretRecord{};
  c.cycle = psx_cycle_count;
  c.frame = (u32)psx_host_frame_count();
  c.call_pc = call_pc;
  c.target = target;
  c.sp = r[29];
  c.ra = r[31];
  c.s0 = r[16];
  c.s3 = r[19];
  c.static_hits = (u32)g_dispatch_static_hits;
  c.interp_runs = (u32)g_dirty_ram_blocks_run;
  c.exc_entries = (u32)g_irq.exception_entries_total;
  c.func = g_debug_current_func_addr;
  return index;
}

extern "C" void callret_end(u32 index, CPUState *cpu, u32 outcome) {
  // CALLRET_NONE fails this test too, so a caller may pass on whatever callret_begin returned.
  if (index >= CALLRET_RING_SIZE) return;
  const u32 *r = cpu->gpr;
  CallretRecord &c = g_callret_ring[index];
  c.outcome = outcome;
  c.exit_pc = cpu->pc;
  c.exit_ra = r[31];
  c.exit_sp = r[29];
  c.exit_s0 = r[16];
  c.exit_s3 = r[19];
  c.exit_v0 = r[2];
  c.call_bail = g_psx_call_bail;
  c.escape_pending = g_rfe_escape_pending;
  c.escape_reason = g_exc_escape_reason;
  c.in_handler = (u32)psx_get_in_exception();
  // The field held the count at the call: 1000 then and 1007 now leave 7. Unsigned subtraction
  // stays right if the 32-bit count wraps in between.
  c.static_hits = (u32)g_dispatch_static_hits - c.static_hits;
  c.interp_runs = (u32)g_dirty_ram_blocks_run - c.interp_runs;
  c.exc_entries = (u32)g_irq.exception_entries_total - c.exc_entries;
}
