// SEAM: core-replay replaces this file.
// Nothing is recorded or counted.
#include "gpu/gpu_trace.h"

extern "C" {

s32 gpu_trace_gp0_enter(void) { return 0; }
void gpu_trace_gp0_leave(s32) {}
void gpu_trace_count_command(u8) {}
void gp0_ring_record(const u32 *, int) {}
void gpu_trace_a0_open(u16, u16, u16, u16) {}
void gpu_trace_a0_word(u32) {}
void gpu_trace_c0_open(u16, u16, u16, u16) {}
void gpu_trace_c0_word(u32, int) {}
void gpu_trace_draw_offset_y(s32) {}
void gpu_trace_vblank(void) {}
void gpu_trace_shaded_quad(const int *, const int *, const u32 *) {}

} // extern "C"
