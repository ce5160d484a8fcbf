// The payload layout: little-endian, packed, in this order.
#include "gpu/snapshot/gpu_snapshot_fields.h"

#include <string.h>

// The member name doubles as the label in the text dump, so renaming a member changes the dump.
// The final 1 includes the field there.
#define F32(name) {#name, offsetof(GpuState, name), 4, 1}
#define F16(name) {#name, offsetof(GpuState, name), 2, 1}
// Word i lies 4 * i bytes into the array, so CMD(3) starts at byte 12. The dump recognises these
// entries by their shared name and numbers them itself.
#define CMD(i) {"gp0_cmd_buf", offsetof(GpuState, gp0_cmd_buf) + 4 * (i), 4, 1}

// Moving an entry shifts the payload position of others, and a payload of unchanged length would
// then be accepted but misread. The 65 four-byte and 14 two-byte entries add up to 65 * 4 + 14 * 2
// = 288, which has to stay equal to GPU_SNAPSHOT_BYTES.
const GpuSnapField g_gpu_snap_fields[] = {
    F32(texpage_x), F32(texpage_y), F32(semi_transparency), F32(texpage_colors),
    F32(dither_enabled), F32(draw_to_display), F32(texture_disable),
    F32(texture_window_value), F32(set_mask_bit), F32(check_mask_bit),
    F32(interlace_field), F32(reverse_flag), F32(draw_area_left), F32(draw_area_top),
    F32(draw_area_right), F32(draw_area_bottom), F32(draw_offset_x), F32(draw_offset_y),
    F32(hres1), F32(hres2), F32(vres), F32(video_mode), F32(display_depth),
    F32(vertical_interlace), F32(display_disabled), F32(irq1_flag), F32(dma_direction),
    {"lcf", offsetof(GpuState, lcf), 4, 0}, F32(display_area_x), F32(display_area_y),
    F32(h_display_x1), F32(h_display_x2), F32(v_display_y1), F32(v_display_y2),
    F32(gpuread_latch), F32(gp0_state),
    CMD(0), CMD(1), CMD(2), CMD(3), CMD(4), CMD(5), CMD(6), CMD(7),
    CMD(8), CMD(9), CMD(10), CMD(11), CMD(12), CMD(13), CMD(14), CMD(15),
    F32(gp0_words_collected), F32(gp0_words_needed), F32(gp0_next_source_addr),
    F32(gp0_cmd_source_addr), F16(polyline_color), F32(polyline_prev_x),
    F32(polyline_prev_y), F16(polyline_prev_c), F32(polyline_semi_trans),
    F32(polyline_has_prev), F16(vram_write_x), F16(vram_write_y), F16(vram_write_w),
    F16(vram_write_h), F16(vram_write_col), F16(vram_write_row), F32(vram_write_remaining),
    F32(vram_read_active), F16(vram_read_x), F16(vram_read_y), F16(vram_read_w),
    F16(vram_read_h), F16(vram_read_col), F16(vram_read_row),
    {"s_d24_upload_x1", offsetof(GpuState, s_d24_upload_x1), 4, 0},
    {"s_d24_present_hold", offsetof(GpuState, s_d24_present_hold), 4, 0},
    {"s_d24_prev_disp_h", offsetof(GpuState, s_d24_prev_disp_h), 4, 0},
};

const int g_gpu_snap_field_count = (int)(sizeof g_gpu_snap_fields / sizeof g_gpu_snap_fields[0]);

// Copies raw bytes, so a 4-byte member holding -1 comes back as 0xFFFFFFFF.
u32 gpu_snap_field_get(const GpuState *s, const GpuSnapField *f) {
  const u8 *p = reinterpret_cast<const u8 *>(s) + f->offset;
  if (f->size == 2) {
    u16 v;
    memcpy(&v, p, 2);
    return v;
  }
  u32 v;
  memcpy(&v, p, 4);
  return v;
}

// Narrowing before the copy picks the low half by value, not by memory position: 0x12345678 stores
// 0x5678 on a host of either byte order.
void gpu_snap_field_set(GpuState *s, const GpuSnapField *f, u32 v) {
  u8 *p = reinterpret_cast<u8 *>(s) + f->offset;
  if (f->size == 2) {
    const u16 h = (u16)v;
    memcpy(p, &h, 2);
    return;
  }
  memcpy(p, &v, 4);
}
