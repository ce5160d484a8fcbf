// What the GP0 and GPUREAD paths tell the GPU recorder and counters.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Around each GP0 word: counts it and marks the emulation thread as busy in
// the GPU; leave gets the mark that enter returned.
s32 gpu_trace_gp0_enter(void);
void gpu_trace_gp0_leave(s32 previous_phase);
// Words that only join the command being gathered: counted, and nothing
// runs while the mark would be up.
void gpu_trace_gp0_gathered(u32 words);
// One command (or polyline start) by opcode: its own count and its class.
void gpu_trace_count_command(u8 opcode);
// Records a command; count is the words it holds.
void gp0_ring_record(const u32 *words, int count);
// CPU-to-VRAM uploads: the header, then each data word.
void gpu_trace_a0_open(u16 x, u16 y, u16 w, u16 h);
void gpu_trace_a0_word(u32 word);
// VRAM-to-CPU reads: the header, then each GPUREAD word (ended on the last).
void gpu_trace_c0_open(u16 x, u16 y, u16 w, u16 h);
void gpu_trace_c0_word(u32 word, int ended);
// A new drawing-offset Y, for the per-frame statistics.
void gpu_trace_draw_offset_y(s32 y);
// Vertical blank: the frame's drawing-offset statistics become the last frame's.
void gpu_trace_vblank(void);
// A shaded quad about to be drawn: positions after every transform and the
// offset, and its 24-bit colours.
void gpu_trace_shaded_quad(const int xs[4], const int ys[4], const u32 colours[4]);

PSX_EXTERN_C_END
