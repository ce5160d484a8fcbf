// Hand-written translated functions for the dispatch tests: the entry, the
// resume key and the exits of the translated-code contract.
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"

namespace core_test {

// Entry: one more running translated function.
inline void fn_enter() { g_psx_cyc_bb_defer += 1; }

// Exit bookkeeping, on every way out.
inline void fn_exit() {
  if (g_psx_cyc_bb_defer > 0 && --g_psx_cyc_bb_defer == 0) psx_cyc_batch_flush();
}

// The resume key: the block to start at (0 = the top); pc is cleared.
inline u32 fn_resume_key(CPUState *cpu) {
  u32 k = cpu->pc;
  cpu->pc = 0;
  return k;
}

// A call, jump or return out of the function.
inline void fn_leave(CPUState *cpu, u32 target) {
  psx_cyc_batch_flush();
  psx_check_interrupts_at(cpu, target);
  cpu->pc = target;
  fn_exit();
}

// Guest stack helpers for the functions' frames.
inline void fn_push(CPUState *cpu, u32 v) {
  cpu->gpr[29] -= 4;
  cpu->write_word(cpu->gpr[29], v);
}
inline u32 fn_pop(CPUState *cpu) {
  u32 v = cpu->read_word(cpu->gpr[29]);
  cpu->gpr[29] += 4;
  return v;
}

} // namespace core_test
