// Public header of gpu/ws.
// Widened backdrop edges: the X of backdrop SH sites, the edge values the
// interpreter's backdrop analysis replaces, and the ring of observations.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define WS_BD_RING 512

// Set by the interpreter before it calls psx_ws_backdrop_value itself.
extern int g_ws_bd_from_interp;
// Negative: whole rows; 0: off; positive: columns widened by that much.
extern int g_ws_bd_margin;
// The guest address range of the backdrop row table the interpreter last
// saw an edge site use.
extern u32 g_ws_backdrop_lo, g_ws_backdrop_hi;

s32 psx_ws_backdrop_x(s32 x);
// Automatic backdrop is on, the mode is native-wide and the frame is wide.
int psx_ws_backdrop_preload(void);
s32 psx_ws_backdrop_value(s32 v, int right, s32 column);
void psx_ws_backdrop_ring_note(u32 pc, int kind, s32 column, s32 before, s32 after, s32 ext, s32 cam,
                               s32 cnt, u32 base, u32 dl);
// The members seq, n and ents (oldest first) into buf; the length written.
int psx_ws_backdrop_ring_json(char *buf, int size);

PSX_EXTERN_C_END
