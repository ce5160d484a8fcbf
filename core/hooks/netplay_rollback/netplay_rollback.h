// The netplay rollback's entry points, through the table the rollback
// installs; netplay is not available in this build, so the inert table
// answers: no recovery, no sticky block.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Offers a pc to resume at when a top-level dispatch ends with nowhere to go.
int psx_netplay_rb_recover_null_pc(CPUState *cpu, u32 *pc_out);
u32 psx_netplay_rb_sticky_bb_pc(void);

typedef struct NetplayRollbackHooks {
  int (*recover_null_pc)(CPUState *cpu, u32 *pc_out);
  u32 (*sticky_bb_pc)(void);
} NetplayRollbackHooks;

// Every entry must be set; null puts the inert table back. The table must
// outlive its use.
void psx_netplay_rb_hooks_install(const NetplayRollbackHooks *hooks);

PSX_EXTERN_C_END
