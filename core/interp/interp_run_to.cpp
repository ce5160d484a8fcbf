// A plain run of interpreted code, for callers that only need to step until
// a return address.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/interp.h"
#include "core/interp/block/block.h"
#include "core/interp/interp_step.h"

namespace {

// The loop's check of each branch a block ends with: the steps counted, and
// those the next block may take unless the pc reached ends the run. Held by
// value, so that the block runner reaches them through one pointer.
struct RunToEdge {
  CPUState *cpu;
  u32 stop_pc, pc;
  u64 n, limit;
  s64 operator()(InterpBlockRun *r) {
    n += r->steps;
    pc = cpu->pc;
    return pc != 0 && ((pc ^ stop_pc) & 0x1FFFFFFFu) != 0 ? (s64)(limit - n) : 0;
  }
};

} // namespace

extern "C" u64 interp_run_to(CPUState *cpu, u32 pc, u32 stop_pc, u64 limit) {
  g_unsupported_seen = 0;
  const s32 phase = g_exec_phase;
  g_exec_phase = 1;
  if (limit > 0xFFFFFFFFu) limit = 0xFFFFFFFFu; // blocks count their steps in 32 bits
  RunToEdge edge{cpu, stop_pc, pc, 0, limit};
  u64 &n = edge.n;
  const auto more = [&] { return n < limit && pc != 0 && ((pc ^ stop_pc) & 0x1FFFFFFFu) != 0; };
  const auto budget = [&] { return (u32)(limit - n); };
  while (more()) {
    InterpBlockRun run;
    edge.pc = pc;
    const int block = interp_block_chain_counted_first(cpu, pc, stop_pc, budget(), &run, edge);
    pc = edge.pc;
    if (block == INTERP_BLOCK_AGAIN) continue;
    if (block != INTERP_BLOCK_NONE) {
      n += run.steps;
      if (block == INTERP_BLOCK_NEXT) {
        pc = run.next;
        continue;
      }
      pc = cpu->pc;
      if (g_unsupported_seen || g_psx_call_bail) break;
      continue;
    }
    u32 next;
    ++n;
    ++g_dirty_ram_insns_run;
    if (interp_execute_at(cpu, pc, &next)) {
      pc = cpu->pc;
      if (g_unsupported_seen || g_psx_call_bail) break;
    } else {
      pc = next;
    }
  }
  cpu->pc = pc;
  g_exec_phase = phase;
  dirty_ram_ld_delay_flush(cpu->gpr);
  return n;
}
