// GP0 word, opcode and class counters, the execution-phase mark around each
// word and the per-frame drawing-offset statistics.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "gpu/trace/trace.h"
#include "gpu/trace/gpu_trace_read.h"

// Tallies GP0 traffic for the debug readers and keeps the range of drawing-offset Y values per
// frame. Words are counted on entry or in gathered batches, while commands are counted separately
// by opcode. The offset statistics gather in the "this" set, which gpu_trace_vblank publishes to
// the "last" set.
static u32 s_opcode_count[256];
static u64 s_write_count, s_nop_count, s_fill_count, s_draw_count, s_env_count, s_copy_count;

// Opposite extremes let the first sample, say -8, become both minimum and maximum.
static const s32 kMinStart = 0x7FFFFFFF, kMaxStart = -2147483647;
s32 g_doff_min_this = kMinStart, g_doff_max_this = kMaxStart, g_doff_cnt_this = 0;
s32 g_doff_min_last = 0, g_doff_max_last = 0, g_doff_cnt_last = 0;

extern "C" {

s32 gpu_trace_gp0_enter(void) {
  // Handing back the old mark instead of resetting it to a fixed value lets enter and leave pairs
  // nest.
  const s32 previous = g_exec_phase;
  g_exec_phase = 4;
  ++s_write_count;
  return previous;
}

void gpu_trace_gp0_leave(s32 previous_phase) { g_exec_phase = previous_phase; }

void gpu_trace_gp0_gathered(u32 words) { s_write_count += words; }

void gpu_trace_count_command(u8 op) {
  ++s_opcode_count[op];
  // Opcodes outside these ranges, such as 0x1F or 0xE0, raise only their own counter and join no
  // class.
  if (op <= 0x01)
    ++s_nop_count;
  else if (op == 0x02)
    ++s_fill_count;
  else if (op >= 0x20 && op <= 0x7F)
    ++s_draw_count;
  else if (op >= 0x80 && op <= 0xDF)
    ++s_copy_count;
  else if (op >= 0xE1 && op <= 0xE6)
    ++s_env_count;
}

u32 gpu_get_opcode_count(u8 op) { return s_opcode_count[op]; }
u64 gpu_get_gp0_count(void) { return s_write_count; }

void gpu_get_gp0_stats(u64 *nop, u64 *fill, u64 *draw, u64 *env, u64 *copy) {
  if (nop) *nop = s_nop_count;
  if (fill) *fill = s_fill_count;
  if (draw) *draw = s_draw_count;
  if (env) *env = s_env_count;
  if (copy) *copy = s_copy_count;
}

void gpu_trace_draw_offset_y(s32 y) {
  if (y < g_doff_min_this) g_doff_min_this = y;
  if (y > g_doff_max_this) g_doff_max_this = y;
  ++g_doff_cnt_this;
}

void gpu_trace_vblank(void) {
  // A frame that set no offset leaves the last published figures in place rather than publishing
  // the start values.
  if (g_doff_cnt_this != 0) {
    g_doff_min_last = g_doff_min_this;
    g_doff_max_last = g_doff_max_this;
    g_doff_cnt_last = g_doff_cnt_this;
  }
  g_doff_min_this = kMinStart;
  g_doff_max_this = kMaxStart;
  g_doff_cnt_this = 0;
}

} // extern "C"
