// Public header of devices/spu.
// The optional float "shadow" mix of the SPU voices: the tap the mixer
// fills each call, and the entry points the mixer calls.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define SPU_SHADOW_TAP_FRAMES 2048u

typedef struct spu_shadow_voice {
  s16 s[4]; // block samples k-1, k, k+1, k+2, indices held inside the block
  float frac; // pitch_counter / 4096
  u16 level;
  s16 vol_l, vol_r; // current voice volumes / 2
  u8 present;
  u8 reserved;
} spu_shadow_voice;

typedef struct spu_shadow_frame {
  spu_shadow_voice voices[24];
  s16 main_l, main_r; // current main volumes / 2
  u32 spu_enable;
} spu_shadow_frame;

// Filled by spu_render, one frame per output frame of the current call.
extern spu_shadow_frame g_spu_shadow_tap[SPU_SHADOW_TAP_FRAMES];
extern u32 g_spu_shadow_tap_frame;
extern u32 g_spu_shadow_tap_on;

const spu_shadow_frame *spu_shadow_tap_buffer(void);
u32 spu_shadow_tap_count(void);

// What the debug server shows of the shadow mix; 192 bytes.
typedef struct spu_shadow_info {
  u32 enabled;
  u32 active; // the shadow mix is what the host hears
  u64 degradations;
  float corr;
  float ratio;
  float gain;
  char reason[160]; // the last degradation reason
  u8 reserved[4];
} spu_shadow_info;

// The `spu_hq` setting; PSX_AUDIO_SHADOW overrides it.
void spu_shadow_set_enabled(s32 on);
s32 spu_shadow_enabled(void);
void spu_shadow_reset(void);
// May replace the first frames of `out` with the shadow mix.
void spu_shadow_process(s16 *out, u32 count);
void spu_shadow_get_info(spu_shadow_info *out);

PSX_EXTERN_C_END
