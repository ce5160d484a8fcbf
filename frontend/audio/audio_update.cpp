// The per-vblank audio step: fades around muted stretches and the audio
// sink, and the gate that the after-vblank pump follows.
#include "devices/spu/audio_trace.h"
#include "devices/spu/spu.h"
#include "frontend/audio/audio.h"
#include "frontend/audio/audio_gain.h"
#include "frontend/audio/audio_out_state.h"
#include "frontend/audio/host_audio.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "core/hooks/host_frames/host_frames.h"
#include "frontend/turn/sdl_host.h"

enum { GATE_OPEN = 0, GATE_MUTED = 1, GATE_SINK = 2 };
static const int kHangover = 8; // allowed vertical blanks before sound returns

// Kept from one vertical blank to the next, so mid-frame pumps follow the last decision made here.
static int s_audio_gate = GATE_OPEN;
static bool s_muted = false;
static int s_hangover = 0;
static bool s_sink_was_active = false;

// 40 ms more of the SPU, faded from where the output stands down to silence.
static void fade_out(void) {
  const int volume = host_volume_get();
  const int left = sdl_audio_fadein_left;
  sdl_audio_fadein_left = 0;
  spu_render(sdl_audio_buf, AUDIO_FADE_FRAMES);
  // A fade-in still under way sets the starting level: volume 80 with 882 of 1764 frames left
  // gives 0.8 * 0.5 = 0.4. The ramp includes the volume, so audio_gain_volume is not applied as
  // well.
  const double g0 = volume / 100.0 * (1.0 - (double)left / AUDIO_FADE_FRAMES);
  audio_gain_ramp(sdl_audio_buf, AUDIO_FADE_FRAMES, g0, 0.0);
  audio_trace_event(AUDIO_EV_MUTE, AUDIO_FADE_FRAMES, 0);
  audio_out_emit(sdl_audio_buf, AUDIO_FADE_FRAMES);
}

static void fade_in_after(u32 why) {
  sdl_audio_fadein_left = AUDIO_FADE_FRAMES;
  audio_trace_event(AUDIO_EV_UNMUTE, AUDIO_FADE_FRAMES, why);
  // Keeps underruns counted during the silent stretch from being traced as new ones.
  g_audio_unmute_resync = 1;
}

void sdl_audio_update(int sound_allowed, int sink_requested) {
  audio_trace_note_frame((u32)psx_host_frame_count());
  if (!sound_allowed) {
    if (!s_muted) {
      fade_out();
      s_muted = true;
    }
    s_audio_gate = GATE_MUTED;
    // Reloaded on each muted blank, so the eight allowed ones must come in a row.
    s_hangover = kHangover;
    return;
  }
  if (s_muted) {
    // The gate stays muted here: eight allowed calls count down and the ninth brings sound back.
    if (s_hangover > 0) {
      s_hangover--;
      return;
    }
    s_muted = false;
    fade_in_after(0);
  }
  const bool sink = g_turbo_audio_sink_enabled && sink_requested;
  int gate = GATE_OPEN;
  if (sink) {
    if (!s_sink_was_active) {
      s_sink_was_active = true;
      audio_trace_event(AUDIO_EV_MUTE, 0, 2);
    }
    g_turbo_audio_sink_active = 1;
    gate = GATE_SINK;
  } else {
    g_turbo_audio_sink_active = 0;
    if (s_sink_was_active) {
      s_sink_was_active = false;
      fade_in_after(2);
    }
  }
  s_audio_gate = gate;
  // After a mute the elapsed cycles cover the whole stretch; outside netplay the pump cuts them to
  // one buffer.
  sdl_audio_pump(sink);
}

void sdl_audio_pump_midframe(void) {
  if (s_audio_gate == GATE_MUTED) return;
  sdl_audio_pump(s_audio_gate == GATE_SINK);
}
