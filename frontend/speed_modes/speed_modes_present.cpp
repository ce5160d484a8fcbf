// Fast forward, the load acceleration's pacing and the present-skip
// counters: the turn's share of the speed modes after the sound step.
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/diag/diag.h"
#include "frontend/frame_pacer/frame_pacer.h"
#include "frontend/diag/host_diag_perf.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/video/host_video.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/speed_modes/speed_modes.h"
#include "platform/env/env.h"

namespace {

constexpr int kUnread = -2;
constexpr int kUnlimited = -1;
constexpr int kDefaultMultiplier = 4;
constexpr s32 kOneIn = 30;

FramePacer s_frame_pacer;
int s_ff_multiplier = kUnread;
bool s_ff_was_down;
s32 s_ff_skip;
s32 s_turbo_present_skip;
s32 s_fmv_skip_present_skip;

void pace_and_mark(double period_ms) {
  host_turn_pace(period_ms);
  latency_ring_mark(1);
}

// True when fast forward skips this turn's presentation.
bool fast_forward_step(bool *held_out) {
  const bool held = host_keymap_down(HOSTKEY_TURBO, SDL_GetKeyboardState(nullptr),
                                     (int)SDL_GetModState()) != 0;
  *held_out = held;
  if (!held) {
    s_ff_skip = 0;
    s_ff_was_down = false;
    return false;
  }
  const int m = manual_fast_forward_multiplier();
  const s32 mask = (m == kUnlimited || m >= 5) ? 3 : 1;
  if (!s_ff_was_down) {
    char text[40];
    if (m == kUnlimited)
      snprintf(text, sizeof text, "Fast forward: max");
    else
      snprintf(text, sizeof text, "Fast forward: %dx", m);
    host_osd_push(text, 900);
    s_ff_was_down = true;
  }
  if (m >= 2 && g_frame_period_ms > 0) pace_and_mark(g_frame_period_ms / m);
  s_ff_skip = (s_ff_skip + 1) & mask;
  return s_ff_skip != 0;
}

// Counts one more vertical blank of a one-in-30 present cadence; true
// when this one is not presented.
bool one_in_30_skips(s32 *counter) {
  *counter = (*counter + 1) % kOneIn;
  return *counter != 0;
}

} // namespace

int fast_forward_multiplier_parse(const char *text) {
  if (!text || !text[0]) return kDefaultMultiplier;
  if (!strcmp(text, "max") || !strcmp(text, "MAX") || !strcmp(text, "0")) return kUnlimited;
  const int m = atoi(text);
  return m >= 2 && m <= 16 ? m : kDefaultMultiplier;
}

int manual_fast_forward_multiplier(void) {
  if (s_ff_multiplier == kUnread)
    s_ff_multiplier = fast_forward_multiplier_parse(psx_env_value("PSX_FAST_FORWARD_SPEED"));
  return s_ff_multiplier;
}

void host_turn_pace(double period_ms) {
  const u64 since = runtime_perf_counter();
  frame_pacer_wait(&s_frame_pacer, period_ms);
  runtime_perf_account(PERF_PACER, since);
}

void host_turn_pace_reset(void) { s_frame_pacer.deadline = 0; }

SpeedPresent speed_modes_present(SpeedFlags flags) {
  SpeedPresent out{};
  bool held = false;
  if (fast_forward_step(&held)) {
    out.skip = 1;
    return out;
  }
  out.paced = held;
  if (flags.load_accel) {
    if (g_turbo_load_wall_multiplier >= 2 && g_frame_period_ms > 0) {
      pace_and_mark(g_frame_period_ms / g_turbo_load_wall_multiplier);
      out.paced = 1;
    }
    if (one_in_30_skips(&s_turbo_present_skip)) {
      out.skip = 1;
      return out;
    }
  }
  if (flags.fmv_acting && one_in_30_skips(&s_fmv_skip_present_skip)) out.skip = 1;
  return out;
}
