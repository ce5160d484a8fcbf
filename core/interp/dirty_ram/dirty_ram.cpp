// Dirty-RAM dispatch: where the dispatcher sends addresses that neither
// the static tables nor an intact translation serve. Each entry runs a
// native overlay module, interprets, or declines.
#include "core/interp/dirty_ram/dirty_ram.h"

#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/dirty_ram/dirty_ram_run.h"
#include "core/interp/dirty_ram/dirty_ram_stats.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/game_call.h"
#include "core/interp/fntrace.h"
#include "core/interp/interp_parts.h"
#include "core/irq/irq.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/env/env.h"

// Takes an address to run, picks what runs it, and leaves the next pc in cpu->pc.
// dirty_ram_dispatch works between dirty_ram_begin and dirty_ram_end, which set and restore the
// interpreter flags; the return sentinel is tried first, then a native overlay module, then the
// interpreter. The interrupt checks share g_dirty_last_check_insns, the instruction count at the
// latest check.
u32 g_dirty_interp_chain_target = 0;

u64 g_sentinel_reach_dirty = 0;
u64 g_async_rfe_fire_count = 0;
u64 g_dirty_pump_count = 0;
u64 g_dirty_pump_max_gap_insns = 0;

static u32 s_interp_entry_poll = 0;
static PsxEnvCache s_env_entry_poll = PSX_ENV_CACHE_INIT;

#define SENTINEL_PC 0x80000048u
#define SITE_PUMP_AT_EXIT 6

extern "C" int dirty_ram_interp_is_active(void) { return g_dirty_interp_active; }
extern "C" int psx_exec_phase(void) { return g_exec_phase; }

extern "C" void dirty_ram_irq_ambient_resync_after_restore(void) {
  g_dirty_last_check_insns = g_dirty_ram_insns_run;
  s_interp_entry_poll = 0;
}

extern "C" void dirty_ram_resync_after_restore(void) {
  // Dropped, not committed: a load still pending from before the restore would otherwise land in
  // the restored registers.
  dirty_ram_ld_delay_discard();
  dirty_ram_irq_ambient_resync_after_restore();
}

extern "C" void dirty_ram_check(CPUState *cpu, u32 resume_pc, s32 site) {
  const u64 gap = g_dirty_ram_insns_run - g_dirty_last_check_insns;
  if (gap > g_dirty_pump_max_gap_insns) g_dirty_pump_max_gap_insns = gap;
  g_dirty_last_check_insns = g_dirty_ram_insns_run;
  const u32 saved_safe = g_dirty_safe_resume_pc;
  interp_check_interrupts(cpu, resume_pc, site);
  // Put back so that a value left there by the check does not reach the interrupted run.
  g_dirty_safe_resume_pc = saved_safe;
  if (cpu->pc == 0) {
    // An asynchronous return from exception left no pc: resume where we asked.
    ++g_async_rfe_fire_count;
    cpu->pc = resume_pc;
  }
}

static int deliverable_now(CPUState *cpu) {
  const u32 sr = cpu->cop0[12];
  // Bit 0 of the status register enables interrupts and bit 10 unmasks the hardware interrupt
  // line; both must be set.
  return (g_i_stat & g_i_mask) != 0 && !psx_get_in_exception() && (sr & 0x401u) == 0x401u;
}

static int overlay_window(u32 a) { return a < 0x10000u || a >= g_overlay_region_floor || dirty_ram_is_dirty(a); }

// Step 9: an interrupt check before the first instruction. 1 when it moved pc.
extern "C" int dirty_ram_entry_check(CPUState *cpu, u32 pc) {
  if (!psx_env_on_unless_0(&s_env_entry_poll, "PSX_DIRTY_ENTRY_POLL")) return 0;
  // With nothing deliverable, one entry in 64 still goes on to the check: the counter reaches 64,
  // and 64 & 63 is 0. A deliverable interrupt skips the count altogether.
  if (!deliverable_now(cpu) && (++s_interp_entry_poll & 63u) != 0) return 0;
  cpu->pc = pc;
  g_dirty_last_check_insns = g_dirty_ram_insns_run;
  psx_check_interrupts(cpu);
  if (cpu->pc == 0) cpu->pc = pc;
  return cpu->pc != pc;
}

extern "C" void dirty_ram_pump_owed(CPUState *cpu) {
  ++g_dirty_pump_count;
  dirty_ram_check(cpu, cpu->pc, SITE_PUMP_AT_EXIT);
}

// Step 4: the return sentinel. 1 when pc is it.
extern "C" int dirty_ram_sentinel(CPUState *cpu, u32 pc) {
  if (pc != SENTINEL_PC) return 0;
  ++g_sentinel_reach_dirty;
  // Cleared before the possible longjmp, since a jump out of here would skip any later assignment.
  cpu->pc = 0;
  if (psx_get_in_exception()) psx_exception_longjmp();
  ++g_sentinel_reach_traps;
  return 1;
}

// Steps 6-10: a native overlay module, the interpreter, or nothing. Out of
// line: the translated-code road of the dispatcher stays short.
extern "C" __attribute__((noinline)) int dirty_ram_interpret_or_decline(CPUState *cpu, u32 pc, u32 stop_pc) {
  const u32 a = pc & 0x1FFFFFFFu;
  if (overlay_loader_dispatch(cpu, pc)) {
    insn_freeze_note(pc);
    return 1;
  }
  const int dirty = dirty_ram_is_dirty(a);
  if (!dirty && !psx_game_address_in_text(pc)) {
    // Outside dirty pages and game text, code is accepted only between the overlay floor and 2
    // MiB, and only if its first word looks decodable.
    if (a >= 0x200000u || a < g_overlay_region_floor) return 0;
    const u32 word = fetch_word(a);
    if (!dirty_ram_word_looks_decodable(word)) return 0;
    // The local dirty stays 0 after this, so dirty_ram_interpret goes one instruction at a time
    // and tests the next address after each sequential step.
    dirty_ram_mark_executable_range(a & ~3u, 4);
  }
  if (overlay_window(a)) ++g_dirty_window_dispatches;
  // dirty_ram_interpret declines when this is set after its first instruction, so a refusal left
  // by an earlier run must not survive.
  g_unsupported_seen = 0;
  DirtyRamPcEntry *entry = dirty_ram_pc_slot(pc);
  if (entry) {
    ++entry->entries;
    // The previous run stored the pc it ended at; arriving anywhere else breaks the chain.
    if (pc != g_dirty_interp_chain_target) ++entry->chain_breaks;
  }
  // One bit per instruction, 32 to a word: address 0x1084 gives word 33, before the mask, and bit
  // 1.
  if (a < 0x200000u) g_dirty_ram_dispatch_pc_bitmap[(a >> 7) & (DIRTY_RAM_PC_BITMAP_WORDS - 1)] |= 1u << ((a >> 2) & 31);
  g_dirty_interp_chain_target = 0;
  if (dirty_ram_entry_check(cpu, pc)) {
    dirty_ram_end_run(cpu, entry, 0);
    return 1;
  }
  return dirty_ram_interpret(cpu, pc, stop_pc, dirty, entry);
}

extern "C" DirtyRamFlags dirty_ram_begin(CPUState *cpu, u32 pc) {
  psx_dispatch_note_entry(cpu, pc);
  if (pc == 0x8001A954u) dirty_site_note(&g_site_dd954);
  if (pc == 0x80046264u) dirty_site_note(&g_site_dd264);
  const DirtyRamFlags saved = {g_dirty_interp_active, g_exec_phase, g_cosim_dirty_pump_site};
  g_dirty_interp_active = 1;
  g_exec_phase = 1;
  return saved;
}

extern "C" void dirty_ram_end(CPUState *cpu, u32 pc, int ran, DirtyRamFlags saved) {
  // Runs while the interpreter flags are still set; the saved ones return afterwards.
  if (ran) dirty_ram_after_run(cpu, pc);
  g_dirty_interp_active = saved.active;
  g_exec_phase = saved.phase;
  g_cosim_dirty_pump_site = saved.site;
}

extern "C" int dirty_ram_dispatch(CPUState *cpu, u32 pc, u32 stop_pc) {
  const DirtyRamFlags saved = dirty_ram_begin(cpu, pc);
  const int ran = dirty_ram_sentinel(cpu, pc) || dirty_ram_interpret_or_decline(cpu, pc, stop_pc);
  dirty_ram_end(cpu, pc, ran, saved);
  return ran;
}
