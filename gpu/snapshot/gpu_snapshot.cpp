// The GPU snapshot: emitter, writer and the checked restore.
#include "gpu/gpu.h"
#include "gpu/snapshot/snapshot.h"
#include "gpu/snapshot/gpu_snapshot_fields.h"
#include "gpu/ws/ws.h"
#include "gpu/renderer.h"

// A genuine GPU never holds these; restoring them would let later port words
// index past the command buffer or the upload staging buffer.
static int transfer_rect_ok(u16 w, u16 h, u16 col, u16 row) {
  // The cursor must lie strictly inside the rectangle: with w = 1 only col 0 passes. A rectangle
  // as large as the whole VRAM is allowed.
  return w >= 1 && w <= GPU_VRAM_W && h >= 1 && h <= GPU_VRAM_H && col < w && row < h;
}

static int state_is_consistent(const GpuState &s) {
  if (s.gp0_state < GP0_IDLE || s.gp0_state > GP0_SHADED_POLYLINE) return 0;
  if (s.gp0_words_collected < 0 || s.gp0_words_collected > s.gp0_words_needed ||
      s.gp0_words_needed > GP0_CMD_WORDS)
    return 0;
  // While a command is being collected, its length must be the one implied by the top byte of its
  // first word.
  if (s.gp0_state == GP0_COLLECT &&
      s.gp0_words_needed != gp0_command_word_count((u8)(s.gp0_cmd_buf[0] >> 24)))
    return 0;
  // Rectangles are checked only while their transfer is running; leftover values from a finished
  // one do not cause a refusal.
  if (s.gp0_state == GP0_CPU_TO_VRAM &&
      !transfer_rect_ok(s.vram_write_w, s.vram_write_h, s.vram_write_col, s.vram_write_row))
    return 0;
  if (s.vram_read_active &&
      !transfer_rect_ok(s.vram_read_w, s.vram_read_h, s.vram_read_col, s.vram_read_row))
    return 0;
  return 1;
}

extern "C" {

void gpu_snap_emit(GpuSnapEmitter *e) {
  if (!e) return;
  // Counting adds the constant without walking the table, so the constant must equal the sum of
  // the field sizes.
  if (!e->cursor) {
    e->count += GPU_SNAPSHOT_BYTES;
    return;
  }
  for (int i = 0; i < g_gpu_snap_field_count; ++i) {
    const GpuSnapField &f = g_gpu_snap_fields[i];
    // Testing cursor > end first keeps a negative distance from turning into a huge size_t. A
    // field is written whole or not at all.
    if (!e->end || e->cursor > e->end || (size_t)(e->end - e->cursor) < f.size) return;
    const u32 v = gpu_snap_field_get(&g_gpu, &f);
    // Shifting fixes the byte order whatever the host's: a 2-byte 0x1234 is stored as 34 12.
    for (int b = 0; b < f.size; ++b) e->cursor[b] = (u8)(v >> (8 * b));
    e->cursor += f.size;
    e->count += f.size;
  }
}

u32 gpu_snapshot_bytes(void) {
  GpuSnapEmitter e = {nullptr, nullptr, 0};
  gpu_snap_emit(&e);
  return (u32)e.count;
}

void gpu_snapshot_write(void *buf) {
  const u32 n = gpu_snapshot_bytes();
  if (!buf) return;
  GpuSnapEmitter e = {static_cast<u8 *>(buf), static_cast<u8 *>(buf) + n, 0};
  gpu_snap_emit(&e);
}

int gpu_snapshot_read(const void *buf, u32 len) {
  // The exact length match is what lets the loop below read without bounds checks.
  if (!buf || len != gpu_snapshot_bytes() || len < 4) return 0;
  // Decoding into a copy keeps g_gpu intact on refusal, and members outside the table keep their
  // current values.
  GpuState s = g_gpu;
  const u8 *p = static_cast<const u8 *>(buf);
  for (int i = 0; i < g_gpu_snap_field_count; ++i) {
    const GpuSnapField &f = g_gpu_snap_fields[i];
    u32 v = 0;
    for (int b = 0; b < f.size; ++b) v |= (u32)p[b] << (8 * b);
    gpu_snap_field_set(&s, &f, v);
    p += f.size;
  }
  if (!state_is_consistent(s)) return 0;
  g_gpu = s;
  // Reached only once the state is accepted, so a refused payload leaves the renderer's draw area
  // alone too.
  gr_set_draw_area(s.draw_area_left, s.draw_area_top, s.draw_area_right, s.draw_area_bottom);
  ws_nw_sync_target();
  return 1;
}

u32 gpu_cosim_snapshot_bytes(void) { return gpu_snapshot_bytes(); }

void gpu_cosim_snapshot_write(void *buf) { gpu_snapshot_write(buf); }

} // extern "C"
