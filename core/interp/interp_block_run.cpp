// The block runner's counts and its entry for exec_one_fetched's callers.
#include "core/interp/interp_block_run_inline.h"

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
