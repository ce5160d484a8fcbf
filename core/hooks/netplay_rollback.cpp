/*
 * Answers both rollback queries with 0 and leaves *pc_out unwritten.
 */
#include "core/hooks/netplay_rollback.h"

int psx_netplay_rb_recover_null_pc(CPUState *, u32 *) { return 0; }

u32 psx_netplay_rb_sticky_bb_pc(void) { return 0; }
