// Public header of gpu/ws.
// The widescreen draw-time services beyond the GP0 processor's own hooks
// (gpu/ws/ws.h): sprite tags, the tagged test and the backdrop debug gate.
#pragma once

#include "core/types/types.h"

// Only named here; users that reach into it include core/cpu/cpu.h.
typedef struct CPUState CPUState;

PSX_EXTERN_C_BEGIN

// At the game's sprite routines: tags the packet in a0 with the anchor word.
void psx_ws_sprite_tag(CPUState *cpu);
// The current GP0 command was tagged within the last 2 frames.
int psx_ws_prim_is_tagged(void);
// The HUD pivot rule without a base: 0, W / 2 or W.
int ws_ui_anchor_for_bounds(int x, int w, int W);
// Backdrop phase rule on a command byte: reset on a new frame, over from 0x30 to 0x3F.
void ws_bg_phase_note(u8 cmd);

// Backdrop debug gate: mode 0 off, 1-8 match rules; address range and CLUT value.
extern int g_dbg_mode;
extern u32 g_dbg_lo, g_dbg_hi, g_dbg_clut;
// Matches of the last presented frame.
extern u32 g_dbg_match_n, g_dbg_match_tagged;
// This frame's lowest and highest packet source address.
extern u32 g_bdg_src_lo, g_bdg_src_hi;
// Once per present: copies and clears the gate counters.
void psx_ws_dbg_gate_frame_snapshot(void);

PSX_EXTERN_C_END
