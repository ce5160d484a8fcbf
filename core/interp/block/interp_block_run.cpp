// The block runner's counts, its entry for exec_one_fetched's callers and
// the polling-loop skip of its loops.
#include "core/interp/block/block.h"
#include "core/interp/block/interp_block_run_inline.h"

#include "core/cpu/cpu.h"
#include "core/netplay/netplay.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "core/interp/precise_slice.h"
#include "core/irq/irq.h"

#include <cstring>

u64 g_interp_blocks_on_record = 0;
u64 g_interp_blocks_stepped = 0;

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

// The machine as the last pass began; of the pass before it, its length in
// cycles and instructions and where in it the devices were last brought up
// to time (0 for none of them alike).
static struct {
  u32 pc, epoch, gen;
  u64 at, insns;
  u64 len, len_insns;
  s64 synced;
  u32 gpr[32], hi, lo;
  u8 load[INTERP_LOAD_STATE_BYTES];
} s_pass;

// What the loop reads changes only when the devices land an event: I_STAT,
// or RAM (which only DMA writes while no store runs and no interrupt is
// taken).
static bool steady_word(u32 a) {
  return interp_blocks::is_ram(a) || ((a & 0x1FFFFFFFu) & ~3u) == 0x1F801070u;
}

// Time may move as a program runs only: no replay, lockstep, precise mode,
// netplay or self-check, no recorder, no access trace.
static bool may_skip(const CPUState *cpu, const InterpBlock *b) {
  return interp_blocks::record_modes() && !g_interp_trace && !g_precise_mode && !g_interp_ld_armed &&
         !g_rfe_escape_pending && psx_irq_quiet(cpu) && interp_blocks::lines_held(b) && !psx_netplay_active() &&
         !psx_selfcheck_enabled();
}

extern "C" u32 interp_poll_skip(CPUState *cpu, const InterpBlock *b, u32 max_passes, u32 room) {
  u64 now = interp_blocks::clock_now(), insns = g_dirty_ram_insns_run;
  const u64 deadline = psx_next_service_cycle;
  const bool same = s_pass.pc == b->pc && s_pass.epoch == b->epoch && s_pass.gen == b->gen && s_pass.hi == cpu->hi &&
                    s_pass.lo == cpu->lo && std::memcmp(s_pass.gpr, cpu->gpr, sizeof s_pass.gpr) == 0 &&
                    std::memcmp(s_pass.load, cpu->load_stall, INTERP_LOAD_STATE_BYTES) == 0;
  const u64 len = same ? now - s_pass.at : 0, len_insns = same ? insns - s_pass.insns : 0;
  // The last pass brought the devices up to time, if at all, where the pass
  // before did: at its read (a port read does), not at a deadline it
  // passed. Since then no event landed, and none lands before the deadline.
  const s64 synced = same ? (s64)(psx_devices_synced_cycle() - s_pass.at) : 0;
  const bool steady = synced <= 0 || synced == s_pass.synced;
  u32 passes = 0;
  if (same && steady && len != 0 && len == s_pass.len && len_insns == s_pass.len_insns && deadline > now + len + room &&
      may_skip(cpu, b)) {
    const InterpOp &load = interp_block_ops(b)[b->poll - 1].d;
    if (steady_word(cpu->gpr[load.rs] + load.imm)) {
      u64 n = (deadline - 1 - room - now) / len;
      if (n > max_passes) n = max_passes;
      if (n > (u64)g_irq_quiet_left) n = (u64)g_irq_quiet_left;
      passes = (u32)n;
    }
  }
  if (passes) {
    // As the passes charge, each check after its branch commits the batch.
    const u32 cycles = (u32)(passes * len);
    psx_advance_cycles(cycles);
    g_dirty_ram_insns_run += passes * len_insns;
    g_dirty_last_check_insns = g_dirty_ram_insns_run;
    g_irq_quiet_left -= (s32)passes;
    g_interp_poll_passes_skipped += passes;
    g_interp_poll_cycles_skipped += cycles;
    now += cycles;
    insns = g_dirty_ram_insns_run;
  }
  s_pass.pc = b->pc, s_pass.epoch = b->epoch, s_pass.gen = b->gen;
  s_pass.at = now, s_pass.insns = insns;
  s_pass.len = len, s_pass.len_insns = len_insns, s_pass.synced = synced;
  std::memcpy(s_pass.gpr, cpu->gpr, sizeof s_pass.gpr);
  s_pass.hi = cpu->hi, s_pass.lo = cpu->lo;
  std::memcpy(s_pass.load, cpu->load_stall, INTERP_LOAD_STATE_BYTES);
  return passes;
}
