// Private to core/gte.
// The GTE commands on a working set. Each clears FLAG, computes, sets the
// error summary bit and returns the final FLAG word; `instruction` supplies
// the sf, lm and MVMVA fields.
#pragma once

#include "core/gte/gte_state.h"

namespace Vantrelix::GTE {

// Projection and depth.
u32 gte_rtps(GTEState *s, u32 instruction);
u32 gte_rtpt(GTEState *s, u32 instruction);
u32 gte_nclip(GTEState *s, u32 instruction);
u32 gte_avsz3(GTEState *s, u32 instruction);
u32 gte_avsz4(GTEState *s, u32 instruction);

// The same on the CPU block's words: RTPS or RTPT, and NCLIP, AVSZ3 or
// AVSZ4, by the instruction's function code.
void gte_run_projection(CPUState *cpu, u32 instruction);
void gte_run_screen(CPUState *cpu, u32 instruction);

// Lighting and colour.
u32 gte_ncs(GTEState *s, u32 instruction);
u32 gte_nct(GTEState *s, u32 instruction);
u32 gte_nccs(GTEState *s, u32 instruction);
u32 gte_ncct(GTEState *s, u32 instruction);
u32 gte_ncds(GTEState *s, u32 instruction);
u32 gte_ncdt(GTEState *s, u32 instruction);
u32 gte_cc(GTEState *s, u32 instruction);
u32 gte_cdp(GTEState *s, u32 instruction);
u32 gte_dpcs(GTEState *s, u32 instruction);
u32 gte_dpct(GTEState *s, u32 instruction);
u32 gte_dpcl(GTEState *s, u32 instruction);
u32 gte_intpl(GTEState *s, u32 instruction);
u32 gte_gpf(GTEState *s, u32 instruction);
u32 gte_gpl(GTEState *s, u32 instruction);

// Vector and matrix arithmetic.
u32 gte_mvmva(GTEState *s, u32 instruction);
u32 gte_op(GTEState *s, u32 instruction);
u32 gte_sqr(GTEState *s, u32 instruction);
// MVMVA on the CPU block's words.
void gte_run_vector(CPUState *cpu, u32 instruction);

// One normal of vector v through the light matrices, then colour out (NCS),
// colour product (NCCS) or depth cue and colour product (NCDS).
void gte_ncs_internal(GTEState *s, int v, u32 instruction);
void gte_nccs_internal(GTEState *s, int v, u32 instruction);
void gte_ncds_internal(GTEState *s, int v, u32 instruction);

} // namespace Vantrelix::GTE
