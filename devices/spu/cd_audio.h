// Public header of devices/spu.
// The CD-audio input ring between the CD-ROM drive and the SPU mixer:
// eight seconds of 44,100 Hz stereo frames, oldest dropped when full.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define SPU_CD_RING_FRAMES 352800u

typedef struct spu_cd_audio_counters {
  u32 read_pos;
  u32 write_pos;
  u32 frame_count;
  u64 push_frames;
  u64 overflow_frames;
  u64 underflow_frames;
} spu_cd_audio_counters;

// frames: interleaved {left, right}; must already be at 44,100 Hz.
void spu_cd_audio_push(const s16 *frames, s32 count);
// Empties the ring and zeroes the counters.
void spu_cd_audio_reset(void);

// The mixer's pop: the oldest frame into out[0..1], or silence when empty;
// an empty ring counts an underflow when `count_underflow` is set and
// something was pushed since the last reset.
void spu_cd_audio_pop(s16 out[2], int count_underflow);
// `n` pops, the frames split into left and right.
void spu_cd_audio_pop_run(s16 *left, s16 *right, u32 n, int count_underflow);

void spu_cd_audio_get_counters(spu_cd_audio_counters *out);

PSX_EXTERN_C_END
