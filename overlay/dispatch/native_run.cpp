// Running one native function: the active stack, the flush hook hand-over,
// the post-call interrupt pump, and the guard against guest stores into the
// code of a function that is running.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/irq/irq.h"
#include "overlay/modules/module_parts.h"

namespace {

constexpr int kActiveCap = 64;
// Candidate indexes of the running native functions, the innermost last.
s32 s_active[kActiveCap];
int s_active_depth;
u32 s_inprogress;

bool overlaps(const OverlayCandidate &c, u32 a, u32 size) {
  // 64-bit ends keep a range at the top of the address space from wrapping. Ends are exclusive: 4
  // bytes at 0x1000 touch a range starting at 0x1003 but not one at 0x1004.
  const u64 lo = a, hi = (u64)a + size;
  for (int i = 0; i < c.range_count; ++i)
    if (lo < (u64)c.range_start[i] + c.range_size[i] && c.range_start[i] < hi) return true;
  return false;
}

} // namespace

s32 active_innermost(void) { return s_active_depth > 0 ? s_active[s_active_depth - 1] : -1; }
void active_reset(void) {
  s_active_depth = 0;
  s_inprogress = 0;
}
u32 inprogress_get(void) { return s_inprogress; }
u32 overlay_loader_native_inprogress(void) { return s_inprogress; }

// Shares last_check_cycle with check_wanted, so one budget window covers both paths. A non-zero pc
// is the address the guest goes on from and is passed along as such.
void irq_pump_after_call(CPUState *cpu) {
  OverlayIrqSettings &q = g_ovl_irq;
  const u64 now = psx_get_cycle_count();
  if (q.budget && q.last_check_cycle != ~0ull && now - q.last_check_cycle < q.budget) {
    ++q.suppressed;
    return;
  }
  if (q.budget) q.last_check_cycle = now;
  if (cpu->pc == 0) psx_check_interrupts(cpu);
  else psx_check_interrupts_at(cpu, cpu->pc);
}

// Returns 1 when the call was carried out, 0 when the function reported a bad entry. In range mode
// it is entered at `pc` instead of at its own start.
int native_run(CPUState *cpu, s32 index, u32 pc, int range_mode) {
  OverlayCandidate &c = *overlay_candidate_at(index);
  if (range_mode) cpu->pc = pc;
  const u64 ring = nring_append(range_mode ? pc : c.entry, c.expected_crc);
  ++g_ovl_count.native_calls;
  const u32 saved_inprogress = s_inprogress;
  s_inprogress = c.entry;
  if (g_ovl_perf_diag) hot_note(c.entry);
  // Remembered so that a call made with the stack full does not pop another call's entry.
  const bool pushed = s_active_depth < kActiveCap;
  if (pushed) s_active[s_active_depth++] = index;
  ++g_ovl_count.native_dispatches;

  const s32 phase = g_exec_phase;
  void (*const saved_hook)(void) = g_overlay_flush_pending_cycles;
  // Cycles pending in the calling function belong to its own hook and must be flushed before the
  // hook is replaced.
  if (saved_hook) saved_hook();
  overlay_loader_set_flush_hook(c.owner < 4096 ? loaded_owner_flush(c.owner) : nullptr);
  g_exec_phase = 2;
  c.fn(cpu);
  // Reads the global again, not a saved copy, as the hook can have been dropped during the call,
  // for instance by flush_hook_escape.
  if (g_overlay_flush_pending_cycles) g_overlay_flush_pending_cycles();
  g_exec_phase = phase;
  overlay_loader_set_flush_hook(saved_hook);

  // Runs before the pop, so guest stores made during the pump are still checked against this
  // function's code.
  if (g_ovl_irq.post_pump && !shadow_active()) irq_pump_after_call(cpu);
  if (pushed && s_active_depth > 0) --s_active_depth;
  nring_returned(ring);
  s_inprogress = saved_inprogress;
  // Moves the call from the native to the interpreter count; native_calls and the ring keep the
  // attempt.
  if (g_ovl_bad_entry_flag) {
    g_ovl_bad_entry_flag = 0;
    --g_ovl_count.native_dispatches;
    ++g_ovl_count.interp_dispatches;
    return 0;
  }
  return 1;
}

// Checks each function on the stack, not just the innermost, because the outer ones will be
// returned to. The result is the stack depth, not the number of hits.
int loader_active_write_check(u32 address, u32 size) {
  const u32 a = address & 0x1FFFFFFFu;
  for (int i = 0; i < s_active_depth; ++i) {
    OverlayCandidate &c = *overlay_candidate_at(s_active[i]);
    if (!overlaps(c, a, size) || !candidate_blacklist(&c)) continue;
    ++g_ovl_count.selfmod;
    g_ovl_count.last_write_pc = g_debug_last_store_pc;
    g_ovl_count.last_write_addr = address;
    g_ovl_count.last_write_size = size;
    loader_log("blacklist self-mod entry 0x%08X (write 0x%08X)", c.entry, address);
  }
  return s_active_depth;
}

void loader_resync_after_restore(void) {
  // Flipping the top bit yields a value sure to differ from the stored one, 5 becoming 0x80000005,
  // so a validation from before the restore does not carry over.
  for (s32 i = 0; i < overlay_candidate_count(); ++i) overlay_candidate_at(i)->validated_pagegen ^= 0x80000000u;
}
