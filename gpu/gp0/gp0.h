// The GP0 command processor: command words, the environment commands,
// polylines, VRAM transfers. Words come in through gpu_write_gp0 (gpu/gpu.h);
// these are the steps its files share.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Runs the command held in gp0_cmd_buf, and the non-drawing commands on it.
void gp0_execute_command(void);
void gp0_exec_fill_rect(void);
void gp0_exec_draw_mode(void);
void gp0_exec_draw_area_tl(void);
void gp0_exec_draw_area_br(void);
void gp0_exec_draw_offset(void);
void gp0_exec_env_command(u8 opcode);
void gp0_exec_vram_copy(void);
void gp0_begin_cpu_to_vram(void);
void gp0_begin_vram_to_cpu(void);
// Hands a finished CPU-to-VRAM rectangle to the renderer.
void gp0_commit_cpu_to_vram(void);
// One word of a CPU-to-VRAM transfer, mono polyline or shaded polyline.
void gp0_cpu_to_vram_word(u32 word);
void gp0_polyline_start(u32 word);
void gp0_mono_polyline_word(u32 word);
void gp0_shaded_polyline_word(u32 word);

PSX_EXTERN_C_END
