// Where a save may resume the machine, shared by slot saves and rewind.
#include "core/dispatch/dispatch.h"
#include "core/hooks/netplay_rollback/netplay_rollback.h"
#include "core/irq/irq.h"
#include "savestate/requests/requests.h"

// Decides whether a pc can restart the machine, and picks one for a save by trying the candidates
// in order of preference.
extern "C" int savestate_resumable_pc(u32 pc) {
  return pc != 0 && (pc & 3u) == 0 && psx_is_dispatchable(pc) && pc != 0x80000000u && pc != 0x80000080u &&
         pc != 0xBFC00180u;
}

extern "C" u32 savestate_choose_resume_pc(const CPUState *cpu, u32 hint) {
  const u32 candidates[] = {hint,
                            cpu ? cpu->pc : 0u,
                            psx_compiled_irq_resume_pc(),
                            psx_last_irq_check_pc(),
                            psx_netplay_rb_sticky_bb_pc(),
                            cpu ? cpu->gpr[31] : 0u};
  // A misaligned hint such as 0x80010002 is passed over and the cpu's pc tried next; a null cpu
  // contributes zeros, which are refused.
  for (u32 pc : candidates)
    if (savestate_resumable_pc(pc)) return pc;
  return 0;
}
