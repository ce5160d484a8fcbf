// A plain run of interpreted code, for callers that only need to step until
// a return address.
#include "core/interp/dirty_ram.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/interp.h"
#include "core/interp/interp_step.h"

extern "C" u64 interp_run_to(CPUState *cpu, u32 pc, u32 stop_pc, u64 limit) {
  u64 n = 0;
  g_unsupported_seen = 0;
  const s32 phase = g_exec_phase;
  g_exec_phase = 1;
  while (n < limit && pc != 0 && ((pc ^ stop_pc) & 0x1FFFFFFFu) != 0) {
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
