// Public header of gpu/ws.
// The interpreter's view of the cull sites: each call takes the instruction
// and what it would produce, and returns the result to use instead.
#pragma once

#include "core/types/types.h"
#include "core/interp/interp.h"

PSX_EXTERN_C_BEGIN


u32 ws_interp_addi(u32 pc, u32 w, u32 vanilla);
u32 ws_interp_slti(const u32 *gpr, u32 pc, u32 w);
u32 ws_interp_sltiu(const u32 *gpr, u32 pc, u32 w);
// SLT and SLTU (the aspect cone applies to SLT only).
u32 ws_interp_slt(const u32 *gpr, u32 pc, u32 w, u32 vanilla);
// SUB and SUBU with rs = $zero.
u32 ws_interp_negsub(u32 pc, u32 vanilla);
u32 ws_interp_lui(u32 pc, u32 w);
u32 ws_interp_lw(u32 pc, u32 loaded);
int ws_interp_bltz(u32 pc, s32 x, int vanilla);
// The halfword an SH stores.
u32 ws_interp_sh(u32 pc, u32 value);
// A backdrop edge site: the widened edge, noted in the backdrop ring.
u32 ws_interp_backdrop(const InterpBackdropHit *hit);

PSX_EXTERN_C_END
