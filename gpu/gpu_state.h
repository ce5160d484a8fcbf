// Private to gpu.
// The GPU's registers and command-processor state, shared by the GPU's own
// files (ports, GP0 commands, vertical blank, snapshot). Not for other folders:
// they use the getters of gpu/gpu.h.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

enum { GPU_VRAM_W = 1024, GPU_VRAM_H = 512, GPU_VRAM_PIXELS = GPU_VRAM_W * GPU_VRAM_H };

// GP0 machine states.
enum {
  GP0_IDLE = 0,
  GP0_COLLECT = 1,
  GP0_CPU_TO_VRAM = 2,
  GP0_MONO_POLYLINE = 3,
  GP0_SHADED_POLYLINE = 4,
};

enum { GP0_CMD_WORDS = 16, GPU_FB_SLOTS = 4 };

typedef struct GpuState {
  // Draw mode and environment.
  s32 texpage_x, texpage_y, semi_transparency, texpage_colors;
  s32 dither_enabled, draw_to_display, texture_disable;
  u32 texture_window_value;
  s32 set_mask_bit, check_mask_bit;
  s32 interlace_field, reverse_flag;
  s32 draw_area_left, draw_area_top, draw_area_right, draw_area_bottom;
  s32 draw_offset_x, draw_offset_y;
  // Display control.
  s32 hres1, hres2, vres, video_mode, display_depth, vertical_interlace;
  s32 display_disabled, irq1_flag, dma_direction, lcf;
  s32 display_area_x, display_area_y;
  u32 h_display_x1, h_display_x2, v_display_y1, v_display_y2;
  u32 gpuread_latch;
  // GP0 command assembly.
  s32 gp0_state;
  u32 gp0_cmd_buf[GP0_CMD_WORDS];
  s32 gp0_words_collected, gp0_words_needed;
  u32 gp0_next_source_addr, gp0_cmd_source_addr;
  // Polylines.
  u16 polyline_color, polyline_prev_c;
  s32 polyline_prev_x, polyline_prev_y;
  s32 polyline_semi_trans, polyline_has_prev;
  // CPU-to-VRAM transfer.
  u16 vram_write_x, vram_write_y, vram_write_w, vram_write_h, vram_write_col, vram_write_row;
  u32 vram_write_remaining;
  // VRAM-to-CPU transfer.
  s32 vram_read_active;
  u16 vram_read_x, vram_read_y, vram_read_w, vram_read_h, vram_read_col, vram_read_row;
  // 24-bit display tracking.
  s32 s_d24_upload_x1, s_d24_present_hold, s_d24_prev_disp_h;
  // Not saved in snapshots.
  s32 gpustat_poll_count;
  u32 ws_fb_base[GPU_FB_SLOTS]; // most recent distinct display-area x, oldest first
  s32 ws_fb_n;
  s32 s_screen_kind_cfg, s_screen_lut_init;
  u16 gp0_ot_rank; // 0xFFFF outside a DMA linked list
} GpuState;

extern GpuState g_gpu;
extern u16 g_gpu_vram[GPU_VRAM_PIXELS];

// A command word's 24-bit colour as a 15-bit VRAM colour.
static inline u16 gpu_rgb555(u32 w) {
  return (u16)(((w >> 3) & 0x1Fu) | ((w >> 6) & 0x3E0u) | ((w >> 9) & 0x7C00u));
}

// An 11-bit two's-complement field, sign-extended.
static inline s32 gpu_sext11(u32 v) { return (s32)((v & 0x7FFu) ^ 0x400u) - 0x400; }

// Vertex word: X in bits 0-10, Y in bits 16-26.
static inline s32 gpu_vertex_x(u32 w) { return gpu_sext11(w); }
static inline s32 gpu_vertex_y(u32 w) { return gpu_sext11(w >> 16); }

// Displayed lines before interlace doubling (the display-size height rule).
s32 gpu_display_lines(void);

// Steps 2-7 of the reset: everything but VRAM.
void gpu_reset_registers(void);

// Ends the run for a command the translated code should never send.
[[noreturn]] void gpu_fatal_command(const char *format, u32 command, u32 word);

PSX_EXTERN_C_END
