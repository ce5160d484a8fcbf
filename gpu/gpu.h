// The GPU's ports and display state: GP0/GP1, GPUSTAT, GPUREAD and the displayed area.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct GpuDisplayInfo {
  s32 display_x;
  s32 display_y;
  s32 width;
  s32 height;
  s32 depth24;
  s32 disabled;
} GpuDisplayInfo;

// Resets the GPU and clears VRAM; once, after the renderer back end is chosen.
void gpu_init(void);
// Resets every register; clear_vram also zeroes VRAM and marks it all dirty.
void gpu_reset_state(int clear_vram);

void gpu_write_gp0(u32 word);
// count words read from guest address addr on, each as gpu_set_gp0_source
// at its address and gpu_write_gp0 would take it.
void gpu_write_gp0_packet(const u32 *words, u32 count, u32 addr);
void gpu_write_gp1(u32 word);
u32 gpu_read_gpustat(void);
u32 gpu_read_gpuread(void);

void gpu_set_gp0_source(u32 addr);
void gpu_set_gp0_linked_list_node(u32 node_addr, u32 word_count);
// Words a GP0 command takes, command word included: 0 not a command, -1 a polyline.
int gp0_command_word_count(u8 opcode);

void gpu_get_display_info(GpuDisplayInfo *out);
// Left, top, right, bottom, offset x, offset y.
void gpu_get_draw_area(int out[6]);
u16 *gpu_get_vram(void);
u16 *gpu_get_vram_ptr(void);
u32 gpu_get_vram_bytes(void);
// One VRAM pixel through the renderer; 0 outside VRAM.
u16 gpu_vram_peek(u32 x, u32 y);
// Any pointer may be null.
void gpu_get_crtc_debug(int *x1, int *x2, int *y1, int *y2, int *hres1, int *hres2);
// Display colour model: 0 raw, 1 crt, 2 composite, 3 trinitron; 4 and above read as 0.
void gpu_set_screen_kind(u32 kind);

// Vertical blanks faked by the GPUSTAT poll hook (PSX_POLLHACK_VBLANK).
extern u64 g_pollhack_vblank_count;

u32 gpu_display_pixel_argb(const GpuDisplayInfo *info, u32 x, u32 y);
// count pixels of displayed line y from x on, each as gpu_display_pixel_argb
// gives it.
void gpu_display_row_argb(const GpuDisplayInfo *info, u32 x, u32 y, u32 *out, u32 count);
void gpu_set_vblank_callback(void (*fn)(void));

PSX_EXTERN_C_END
