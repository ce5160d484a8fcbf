// Precise slices: a hooked translated block whose interrupt would fall due
// inside it is interpreted one instruction at a time instead, so the
// interrupt arrives at the exact instruction.
#include "core/interp/interp.h"
#include "core/interp/precise_slice_entry.h"

#include "core/bus/code_integrity.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/interp_parts.h"
#include "core/interp/interp_step.h"
#include "core/irq/irq.h"
#include "core/interp/precise_slice.h"
#include "platform/env/env.h"

// Decides at a translated block's entry whether to interpret it, and if so steps until the
// dispatcher can take over again. psx_slice_block_impl makes the choice, saves and restores the
// mode flags and records the exit, while slice_run does the stepping and makes at most one
// interrupt check. The resume address travels in cpu->pc, and the g_slice_ variables only record
// what happened.
s32 g_psx_precise_slice = 0;
u64 g_slice_fired = 0, g_slice_irq_taken = 0;
u32 g_slice_entry_deliverable = 0, g_slice_last_block = 0, g_slice_last_first_pc = 0, g_slice_last_first_insn = 0;
u32 g_slice_last_committed = 0, g_slice_last_istat = 0, g_slice_last_imask = 0, g_slice_last_sr = 0;
u32 g_slice_exit_pc = 0, g_slice_exit_reason = 0, g_slice_exit_iter = 0, g_slice_exit_want = 0;
u32 g_slice_exit_dispatchable = 0, g_slice_exit_dirty = 0, g_slice_exit_in_text = 0;

static PsxEnvCache s_env_always = PSX_ENV_CACHE_INIT;
static PsxEnvCache s_env_margin = PSX_ENV_CACHE_INIT;

#define SLICE_ITERATIONS 200000u
#define SLICE_CHECK_SITE 7
enum { EXIT_RESUMABLE = 1, EXIT_UNSUPPORTED = 2, EXIT_BAIL = 3, EXIT_LIMIT = 4 };

extern "C" void psx_precise_slice_init_from_env(void) {
  const char *v = psx_env_value("PSX_PRECISE_SLICE");
  // An unset variable, or one that does not start with 1, turns slices off.
  psx_precise_slice_set(v && v[0] == '1');
}

// Needs the current interrupt enable (bit 0 of SR) and a source: either a controller line with its
// mask bit 0x400, or a software bit set in both Cause and SR, which needs no 0x400.
static int deliverable(CPUState *cpu) {
  const u32 sr = cpu->cop0[12];
  const int soft = (sr & cpu->cop0[13] & 0x300u) != 0;
  return ((g_i_stat & g_i_mask) != 0 || soft) && (sr & 1u) && !psx_get_in_exception() && ((sr & 0x400u) || soft) &&
         !psx_irq_held_back();
}

// Where the dispatcher can take over again.
static int resumable(u32 pc) {
  // Translated text can be entered only at a function entry; dirty RAM and addresses outside the
  // text can be entered anywhere.
  return !psx_game_address_in_text(pc) || dirty_ram_is_dirty(pc & 0x1FFFFFFFu) || psx_game_is_function_entry(pc);
}

// An interrupt check before the instruction at pc; returns where to go on.
static u32 slice_check(CPUState *cpu, u32 pc) {
  // Recorded before the check, because taking an interrupt can change these registers.
  g_slice_last_istat = g_i_stat;
  g_slice_last_imask = g_i_mask;
  g_slice_last_sr = cpu->cop0[12];
  g_slice_last_committed = pc;
  cpu->pc = pc;
  interp_check_interrupts(cpu, pc, SLICE_CHECK_SITE);
  if (cpu->pc == 0) cpu->pc = pc;
  // Counts checks made, including those that took nothing.
  ++g_slice_irq_taken;
  return cpu->pc;
}

static u32 slice_run(CPUState *cpu, u32 pc, u32 *iter) {
  int committed = 0;
  for (u32 i = 0; i < SLICE_ITERATIONS; ++i) {
    *iter = i;
    // Tested before the first instruction too, for an interrupt already due on entry; committed
    // then prevents a second check in the same slice.
    if (!committed && deliverable(cpu)) {
      const u64 deliveries = g_irq_deliver_count;
      const u32 at = pc;
      pc = slice_check(cpu, pc);
      committed = 1;
      // A check that took nothing (the controller refuses what the test
      // above let through) hands nothing back: the block runs, else the
      // dispatcher would enter it again at the same cycle for ever.
      if ((g_irq_deliver_count != deliveries || pc != at) && resumable(pc)) return (cpu->pc = pc, EXIT_RESUMABLE);
      continue;
    }
    u32 next = pc + 4;
    const int moved = interp_execute_at(cpu, pc, &next);
    ++g_dirty_ram_insns_run;
    if (moved) next = cpu->pc;
    if (g_unsupported_seen) return (cpu->pc = next, EXIT_UNSUPPORTED);
    if (!committed && deliverable(cpu)) {
      next = slice_check(cpu, next);
      committed = 1;
    }
    if (g_psx_call_bail) return (cpu->pc = next, EXIT_BAIL);
    pc = next;
    // Straight-line code stays in the slice even at a resumable address; a transfer or a check has
    // to come first.
    if ((moved || committed) && resumable(pc)) return (cpu->pc = pc, EXIT_RESUMABLE);
  }
  cpu->pc = pc;
  return EXIT_LIMIT;
}

extern "C" int psx_slice_block_impl(CPUState *cpu, u32 block, u32 instructions, u32 force) {
  // A slice does not start inside another one or inside an exception handler. Zero tells the
  // caller that the block was not run.
  if (!g_psx_precise_slice || g_precise_mode || psx_get_in_exception()) return 0;
  const u32 next_event = cycles_to_next_event();
  const int can_deliver = deliverable(cpu);
  if (!psx_env_on_if_1(&s_env_always, "PSX_PRECISE_ALWAYS") && !can_deliver) {
    // The sum is made in 64 bits and capped, so a large margin cannot wrap. With 12 instructions
    // and no margin, an event 13 cycles away leaves the block alone, while one 12 away starts a
    // slice.
    const u64 end = (u64)instructions + (u64)psx_env_number(&s_env_margin, "PSX_PRECISE_MARGIN", 0, 0);
    const u32 end32 = end > 0xFFFFFFFFull ? 0xFFFFFFFFu : (u32)end;
    if (!force && end32 < next_event) return 0;
  }
  ++g_slice_fired;
  g_slice_entry_deliverable = (u32)can_deliver;
  g_slice_last_block = block;
  g_slice_last_first_pc = block;
  g_slice_last_first_insn = fetch_word(block & 0x1FFFFFFFu);
  cpu->pc = block;
  const s32 mode = g_precise_mode, active = g_dirty_interp_active, phase = g_exec_phase;
  g_precise_mode = g_dirty_interp_active = g_exec_phase = 1;
  // slice_run stops on this flag, so a stale one would end the slice after its first instruction.
  g_unsupported_seen = 0;
  u32 iter = 0;
  const u32 reason = slice_run(cpu, block, &iter);
  const u32 pc = cpu->pc;
  g_slice_exit_pc = pc;
  g_slice_exit_reason = reason;
  g_slice_exit_iter = iter;
  g_slice_exit_want = reason == EXIT_RESUMABLE;
  g_slice_exit_dispatchable = (u32)psx_game_is_function_entry(pc);
  g_slice_exit_dirty = (u32)dirty_ram_is_dirty(pc & 0x1FFFFFFFu);
  g_slice_exit_in_text = (u32)psx_game_address_in_text(pc);
  g_precise_mode = mode;
  g_dirty_interp_active = active;
  g_exec_phase = phase;
  // The block has been dealt with: execution goes on at cpu->pc.
  return 1;
}
