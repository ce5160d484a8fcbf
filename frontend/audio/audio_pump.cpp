// The audio pump: turns the guest cycles elapsed since the last pump into
// SPU frames and outputs them.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/netplay/netplay.h"
#include "devices/spu/audio_trace.h"
#include "devices/spu/spu.h"
#include "frontend/audio/audio.h"
#include "frontend/audio/audio_device.h"
#include "frontend/audio/audio_gain.h"
#include "frontend/audio/audio_out_state.h"
#include "frontend/host_osd/host_osd.h"

static const u64 kCyclesPerFrame = 768; // 33,868,800 Hz / 44,100 Hz
static const u32 kLegacyQueueLimit = 35281; // bytes: over 200 ms of guest-rate frames

static bool s_had_audio = false;
static u64 s_prev_underruns = 0;
static u64 s_last_cycles = 0;
static u64 s_cycle_carry = 0;

// Whether this pump's frames may go out, and the level event 2 reports.
static bool output_check(u32 *level) {
  *level = 0;
  if (!sdl_audio_device) return false;
  if (audio_legacy_mode()) {
    const u32 queued = audio_device()->queued_size(sdl_audio_device);
    *level = queued;
    if (queued == 0 && s_had_audio) {
      g_legacy_underruns++;
      audio_trace_event(AUDIO_EV_UNDERRUN, 0, 0);
      return true;
    }
    if (queued >= kLegacyQueueLimit) {
      audio_trace_event(AUDIO_EV_SKIP, queued, 0);
      return false;
    }
    return true;
  }
  RabStats st;
  if (!audio_out_resampler_stats(&st)) return false;
  if (g_audio_unmute_resync) {
    s_prev_underruns = st.underruns;
    g_audio_unmute_resync = 0;
  } else if (st.underruns > s_prev_underruns) {
    audio_trace_event(AUDIO_EV_UNDERRUN, (u32)(st.underruns - s_prev_underruns), 1);
    s_prev_underruns = st.underruns;
  }
  *level = (u32)st.fill_ms;
  return true;
}

// Renders `frames` in buffer-sized chunks; the buffer keeps the last one,
// whose length is returned.
static u32 render(u64 frames, int sink) {
  u32 n = 0;
  while (frames > 0) {
    n = frames < AUDIO_BUF_FRAMES ? (u32)frames : AUDIO_BUF_FRAMES;
    spu_render(sdl_audio_buf, n);
    frames -= n;
    if (sink) {
      g_turbo_audio_sink_frames += n;
      audio_trace_event(AUDIO_EV_SINK_DROP, n, 0);
    }
  }
  return n;
}

void sdl_audio_pump(int sink) {
  u32 level = 0;
  const bool allowed = !sink && output_check(&level);

  const u64 now = psx_cycle_count;
  if (g_audio_cycle_resync) {
    s_last_cycles = now;
    s_cycle_carry = 0;
    g_audio_cycle_resync = 0;
    if (audio_legacy_mode() && sdl_audio_device)
      audio_device()->clear(sdl_audio_device);
    else
      g_audio_unmute_resync = 1;
    return;
  }
  const u64 elapsed = s_last_cycles ? now - s_last_cycles : 0;
  const u64 total = elapsed + s_cycle_carry;
  s_last_cycles = now;
  u64 frames = total / kCyclesPerFrame;
  s_cycle_carry = total % kCyclesPerFrame;
  if (frames == 0) return;
  // Guest time owed beyond one buffer is dropped rather than played late.
  if (frames > AUDIO_BUF_FRAMES && !psx_netplay_active()) {
    frames = AUDIO_BUF_FRAMES;
    s_cycle_carry = 0;
  }
  audio_trace_event(AUDIO_EV_RENDER, (u32)frames, level);

  const u32 n = render(frames, sink);
  if (sink || !allowed) return;
  audio_gain_fade_in(sdl_audio_buf, n, &sdl_audio_fadein_left);
  audio_gain_volume(sdl_audio_buf, n, host_volume_get());
  audio_out_emit(sdl_audio_buf, n);
  if (audio_legacy_mode()) s_had_audio = true;
}
