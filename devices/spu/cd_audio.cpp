// The CD-audio input ring.
#include "devices/spu/cd_audio.h"

#include <string.h>

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "devices/spu/audio_trace.h"

// Keeps interleaved stereo frames in a circular buffer, with positions and totals in one counter
// record. A push writes at write_pos and drops the oldest frames when there is no room; both pops
// take from read_pos and give silence once frame_count is zero. Positions count frames, so each is
// doubled to index samples.
static s16 s_cd_ring[SPU_CD_RING_FRAMES * 2];
static spu_cd_audio_counters s_cd;

// The ring's frames are only read once pushed, so a reset (every drive
// command makes one) clears the counters, not the 1.4 MB of frames.
extern "C" void spu_cd_audio_reset(void) {
  memset(&s_cd, 0, sizeof s_cd);
}

extern "C" void spu_cd_audio_push(const s16 *frames, s32 count) {
  if (!frames || count < 1)
    return;
  u32 n = (u32)count;
  // A push larger than the whole ring keeps only its newest frames; the skipped ones count as
  // overflow but not in push_frames, and the trace does not get them.
  if (n > SPU_CD_RING_FRAMES) {
    const u32 skip = n - SPU_CD_RING_FRAMES;
    frames += 2 * (size_t)skip;
    s_cd.overflow_frames += skip;
    n = SPU_CD_RING_FRAMES;
  }
  // Room is made by moving the read side before anything is written. With 352,000 frames held and
  // 1,000 pushed, the oldest 200 go and the ring ends exactly full.
  if (s_cd.frame_count + n > SPU_CD_RING_FRAMES) {
    const u32 e = s_cd.frame_count + n - SPU_CD_RING_FRAMES;
    s_cd.read_pos = (s_cd.read_pos + e) % SPU_CD_RING_FRAMES;
    s_cd.frame_count -= e;
    s_cd.overflow_frames += e;
  }
  // The first run stops at the ring's end and the second continues from its start.
  const u32 run1 = n < SPU_CD_RING_FRAMES - s_cd.write_pos ? n : SPU_CD_RING_FRAMES - s_cd.write_pos;
  memcpy(&s_cd_ring[2 * s_cd.write_pos], frames, (size_t)run1 * 4u);
  memcpy(s_cd_ring, frames + 2 * (size_t)run1, (size_t)(n - run1) * 4u);
  s_cd.write_pos = (s_cd.write_pos + n) % SPU_CD_RING_FRAMES;
  s_cd.frame_count += n;
  s_cd.push_frames += n;
  audio_trace_pcm(AUDIO_TAP_CD_IN, frames, (s32)n);
  audio_trace_event(AUDIO_EV_CD_PUSH, (u32)psx_get_cycle_count(), s_cd.frame_count);
}

extern "C" void spu_cd_audio_pop(s16 out[2], int count_underflow) {
  if (s_cd.frame_count == 0) {
    out[0] = out[1] = 0;
    // Silence before the first push after a reset is not an underflow.
    if (count_underflow && s_cd.push_frames != 0)
      ++s_cd.underflow_frames;
    return;
  }
  out[0] = s_cd_ring[2 * s_cd.read_pos];
  out[1] = s_cd_ring[2 * s_cd.read_pos + 1];
  s_cd.read_pos = (s_cd.read_pos + 1) % SPU_CD_RING_FRAMES;
  --s_cd.frame_count;
}

extern "C" void spu_cd_audio_pop_run(s16 *left, s16 *right, u32 n, int count_underflow) {
  const u32 have = n < s_cd.frame_count ? n : s_cd.frame_count;
  for (u32 i = 0; i < have;) {
    // Each pass takes a stretch that is contiguous in the ring, so the inner loop needs no wrap;
    // at most two passes are needed, since no more than a full ring is held.
    const u32 room = SPU_CD_RING_FRAMES - s_cd.read_pos, k = have - i < room ? have - i : room;
    const s16 *from = &s_cd_ring[2 * s_cd.read_pos];
    for (u32 j = 0; j < k; ++j) {
      left[i + j] = from[2 * j];
      right[i + j] = from[2 * j + 1];
    }
    s_cd.read_pos = (s_cd.read_pos + k) % SPU_CD_RING_FRAMES;
    i += k;
  }
  s_cd.frame_count -= have;
  for (u32 i = have; i < n; ++i)
    left[i] = right[i] = 0;
  // Adds the same number of underflows as n single pops would, one for each silent frame.
  if (count_underflow && s_cd.push_frames != 0)
    s_cd.underflow_frames += n - have;
}

extern "C" void spu_cd_audio_get_counters(spu_cd_audio_counters *out) {
  if (out)
    *out = s_cd;
}
