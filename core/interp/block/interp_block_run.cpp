// The block runner's counts, its entry for exec_one_fetched's callers and
// the polling-loop skip of its loops.
#include "core/interp/block/block.h"
#include "core/interp/block/interp_block_run_inline.h"

#include "core/cpu/cpu.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "core/interp/wait_skip/wait_skip.h"

u64 g_interp_blocks_on_record = 0;
u64 g_interp_blocks_stepped = 0;
u64 g_interp_blocks_linked = 0;
u64 g_interp_blocks_after_port = 0;

extern "C" int interp_block_exec(CPUState *cpu, u32 pc, u32 stop, u32 *next_pc) {
  InterpBlockRun run;
  // A step of exec_one_fetched's callers is one block: no chain.
  const int r = interp_blocks::run_block<interp_blocks::Count::slots>(cpu, pc, stop, ~0u, &run,
                                                                      (const interp_blocks::NoEdge *)nullptr);
  if (r == INTERP_BLOCK_NONE) return exec_one_fetched(cpu, pc, fetch_word(pc), next_pc);
  if (r == INTERP_BLOCK_MOVED) return 1;
  *next_pc = run.next;
  return 0;
}

u64 g_interp_poll_passes_skipped = 0;
u64 g_interp_poll_cycles_skipped = 0;

// The machine as the last pass of a polling block began.
static PsxWaitPass s_pass;

// What the loop reads changes only when the devices land an event: I_STAT,
// or RAM (which only DMA writes while no store runs and no interrupt is
// taken).
static bool steady_word(u32 a) {
  return interp_blocks::is_ram(a) || ((a & 0x1FFFFFFFu) & ~3u) == 0x1F801070u;
}

// Time may move as a program runs only: no replay, lockstep, recorder or
// access trace here, and nothing the skip refuses anywhere.
static bool may_skip(const CPUState *cpu, const InterpBlock *b) {
  return interp_blocks::record_modes() && !g_interp_trace && !g_interp_ld_armed && interp_blocks::lines_held(b) &&
         psx_wait_skip_may(cpu);
}

extern "C" u32 interp_poll_skip(CPUState *cpu, const InterpBlock *b, u32 max_passes, u32 room) {
  u64 now = interp_blocks::clock_now(), insns = g_dirty_ram_insns_run;
  const u32 key[3] = {b->pc, b->epoch, b->gen};
  PsxWaitLast last;
  u32 passes = 0;
  if (psx_wait_pass_repeats(&s_pass, key, cpu, 0, 0, now, insns, &last) && may_skip(cpu, b)) {
    const InterpOp &load = interp_block_ops(b)[b->poll - 1].d;
    if (steady_word(cpu->gpr[load.rs] + load.imm)) passes = psx_wait_skip_fit(now, &last, 1, room, max_passes);
  }
  if (passes) {
    psx_wait_skip_charge(passes, &last, 1);
    g_dirty_ram_insns_run += passes * last.aux_len;
    g_dirty_last_check_insns = g_dirty_ram_insns_run;
    g_interp_poll_passes_skipped += passes;
    g_interp_poll_cycles_skipped += (u32)(passes * last.len);
    now += (u32)(passes * last.len);
    insns = g_dirty_ram_insns_run;
  }
  psx_wait_pass_mark(&s_pass, key, cpu, now, insns, &last);
  return passes;
}

extern "C" u32 interp_countdown_skip(CPUState *cpu, const InterpBlock *b, u32 max_passes, u32 checks) {
  // Called between two rounds of the block on its record: its modes, lines
  // and load state hold as the round before found them.
  const u32 v = cpu->gpr[b->count_reg];
  if (v < 2 || g_interp_trace || !(checks ? psx_wait_skip_may(cpu) : psx_wait_skip_may_unchecked())) return 0;
  // Each pass charges the block's cycles straight, as its record does.
  const u64 now = interp_blocks::clock_now(), next = psx_next_service_cycle, len = b->total;
  if (next == 0 || next <= now + 2 * len) return 0;
  u64 passes = (next - 1 - len - now) / len;
  if (passes > v - 1) passes = v - 1;
  if (passes > max_passes) passes = max_passes;
  if (checks) {
    const u64 quiet = g_irq_quiet_left > 0 ? (u64)g_irq_quiet_left : 0;
    if (passes > quiet) passes = quiet;
  }
  if (!passes) return 0;
  const u32 cycles = (u32)(passes * len);
  psx_cycle_count += cycles;
  cpu->gpr[b->count_reg] = v - (u32)passes;
  g_irq_quiet_left -= (s32)(passes * checks);
  g_dirty_ram_insns_run += passes * b->n;
  if (checks) g_dirty_last_check_insns = g_dirty_ram_insns_run;
  g_wait_skip_passes += passes;
  g_wait_skip_cycles += cycles;
  g_interp_poll_passes_skipped += passes;
  g_interp_poll_cycles_skipped += cycles;
  return (u32)passes;
}
