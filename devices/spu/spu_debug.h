// Public header of devices/spu.
// Read-only views of the SPU for the debug server; the event ring read-out
// is in devices/spu.h.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct spu_status {
  u32 ctrl;
  u32 active_mask; // bit v: voice v sounds
  s16 main_l, main_r; // current main volumes / 2
  s16 cd_l, cd_r; // CD volume registers
  u32 key_on_count;
  u64 render_frames;
  u64 nonzero_frames;
  s32 last_peak;
  s32 peak;
  u32 cd_frames; // frames held in the CD ring
  u64 cd_push_frames, cd_overflow_frames, cd_underflow_frames;
} spu_status;

typedef struct spu_global_state {
  u16 ctrl;
  u16 main_l, main_r; // main volume registers as written
  u32 kon, koff;
  u32 pmon, non, eon;
  u32 endx;
  u32 active_mask;
  u16 irq_flag;
  u16 reverb_on;
  u32 irq_addr; // byte addresses
  u32 reverb_mbase;
  u32 reverb_cur;
  u32 capture_pos;
  u16 noise_lfsr;
  u16 reserved;
  u32 sweep_l_mask, sweep_r_mask; // bit v: that volume register sweeps
  u32 sweep_main; // bit 0 left, bit 1 right
} spu_global_state;

typedef struct spu_voice_state {
  u32 active;
  u16 vol_l, vol_r, pitch, start, adsr_lo, adsr_hi, loop; // registers
  u32 cur_addr, repeat_addr;
  u8 flags; // flags of the block now playing
  u8 sample_idx;
  u16 phase; // low 16 bits of the pitch counter
  u16 env;
  u8 env_phase;
  s16 vol_cur_l, vol_cur_r;
} spu_voice_state;

void spu_debug_info(spu_status *out);
void spu_get_global_state(spu_global_state *out);
// An all-zero record for a voice of 24 or more.
void spu_get_voice_state(u32 voice, spu_voice_state *out);
// Copies up to `length` bytes of sound RAM from `offset`; returns the count.
u32 spu_ram_peek(u32 offset, void *dst, u32 length);

PSX_EXTERN_C_END
