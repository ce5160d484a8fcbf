// Private to core/gte; include gte.h.
// Where the GTE hands its results to the widescreen engine and the precise
// geometry tracking. The GTE calls these outside the replay gate only, except
// gte_ws_project_x, which is part of the arithmetic and consults the gate
// itself for its statistics.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Before RTPS (1) or RTPT (3) computes.
void gte_ws_note_project(u32 vertices);

// Before every command, gated or not: the guest return address of the
// routine issuing it, the key of the dome site list and the dome probe.
void gte_ws_set_call_site(u32 return_address);

// Projected X (IR1 x quotient, 16.16) of a vertex at depth sz3: the value the
// screen position is formed from, scaled for the wide screen where it applies.
s64 gte_ws_project_x(s64 x, u32 sz3);

// A projected vertex: the precise 16.16 screen position, its depth and the
// SXY2 word it became.
void gte_precision_projected(s64 xf, s64 yf, u32 sz3, u32 sxy2);

// Asked once a command, so that a projection with both hooks off runs
// without them: whether gte_ws_project_x returns every x as it is and
// records nothing (1), and whether gte_precision_projected keeps anything
// (1).
int gte_ws_passes_unchanged(void);
int gte_precision_keeps_projections(void);

// NCLIP asks for the integer parts of the precise positions of SXY0-SXY2.
// Returns 1 and fills x, y when a precise test applies, else 0.
int gte_precision_nclip_xy(s32 x[3], s32 y[3]);

// A transfer wrote SXY register n (12-15): its precise value is gone (for 14
// and 15 that of both; 15 also moved the FIFO).
void gte_precision_sxy_written(u32 n, u32 value);

// Drops every precise value and starts a new geometry-correction generation.
void gte_precision_timeline_invalidate(void);

// After every SWC2: the guest address and the GTE data register stored.
void gte_precision_store_word(u32 address, u32 reg);

PSX_EXTERN_C_END
