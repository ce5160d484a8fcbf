/*
 * Sends both rollback queries through s_hooks, which starts at the inert table and returns to it
 * on a null install.
 */
#include "core/hooks/netplay_rollback/netplay_rollback.h"

// Leaves *pc_out unwritten, so the result must be tested before that value is read.
static int no_recovery(CPUState *, u32 *) { return 0; }
static u32 no_sticky_pc(void) { return 0; }

static const NetplayRollbackHooks s_inert = {
    .recover_null_pc = no_recovery,
    .sticky_bb_pc = no_sticky_pc,
};

static const NetplayRollbackHooks *s_hooks = &s_inert;

extern "C" void psx_netplay_rb_hooks_install(const NetplayRollbackHooks *hooks) {
  s_hooks = hooks ? hooks : &s_inert;
}

int psx_netplay_rb_recover_null_pc(CPUState *cpu, u32 *pc_out) { return s_hooks->recover_null_pc(cpu, pc_out); }

u32 psx_netplay_rb_sticky_bb_pc(void) { return s_hooks->sticky_bb_pc(); }
