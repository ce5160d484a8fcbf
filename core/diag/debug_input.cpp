/*
 * Keeps the forced pad state and hands it out one poll at a time. A running route wins over the
 * held button word, whose own countdown waits until the route has ended. Each button poll uses up
 * a frame of the source that answered, so polling twice shortens it. Axes, turbo and movie-quiet
 * are switches that polling leaves unchanged.
 */
#include "core/diag/diag.h"
#include "core/diag/debug_input.h"

#include "platform/env/env.h"

namespace {
struct RouteStep {
  u32 frames;
  u16 buttons;
};
} // namespace

static int s_input_override = -1;
static u32 s_input_frames;
static RouteStep s_input_route[DEBUG_INPUT_ROUTE_MAX];
static u32 s_input_route_count;
static u32 s_input_route_index;
static u32 s_input_route_remaining;
static u8 s_input_route_active;
static u8 s_axis_st[4] = {0x80, 0x80, 0x80, 0x80};
static int s_axis_override;
static int s_turbo_enabled;
static int s_fmv_quiet;
static int s_fmv_quiet_env = -1;

extern "C" int debug_server_get_input_override(void) {
  if (s_input_route_active && s_input_route_index < s_input_route_count) {
    // Read before the index can advance, so the last poll of a step still gets that step's
    // buttons.
    const int buttons = s_input_route[s_input_route_index].buttons;
    // A step of 2 frames answers two polls: the count goes 2, 1, 0, and the second poll loads the
    // next step or ends the route.
    if (s_input_route_remaining && --s_input_route_remaining == 0) {
      if (++s_input_route_index < s_input_route_count)
        s_input_route_remaining = s_input_route[s_input_route_index].frames;
      else
        s_input_route_active = 0;
    }
    return buttons;
  }
  const int buttons = s_input_override;
  // With 3 frames, the third poll still returns the word and only then clears it; a count of 0
  // skips the countdown.
  if (buttons >= 0 && s_input_frames > 0 && --s_input_frames == 0) s_input_override = -1;
  return buttons;
}

extern "C" int debug_server_get_axis_override(u32 *axes) {
  if (!s_axis_override) return 0;
  // Axis 0 lands in the low byte: 0x10, 0x20, 0x30, 0x40 become 0x40302010.
  if (axes) axes[0] = (u32)s_axis_st[0] | (u32)s_axis_st[1] << 8 | (u32)s_axis_st[2] << 16 | (u32)s_axis_st[3] << 24;
  return 1;
}

extern "C" int debug_server_turbo_enabled(void) { return s_turbo_enabled; }

extern "C" void debug_input_set_override(int buttons, u32 frames) {
  s_input_override = buttons < 0 ? -1 : buttons;
  s_input_frames = frames;
}

extern "C" void debug_input_route_clear(void) {
  s_input_route_count = 0;
  s_input_route_index = 0;
  s_input_route_remaining = 0;
  s_input_route_active = 0;
}

extern "C" int debug_input_route_append(u32 frames, u16 buttons) {
  if (s_input_route_count >= DEBUG_INPUT_ROUTE_MAX) return 0;
  s_input_route[s_input_route_count++] = {frames, buttons};
  return 1;
}

extern "C" void debug_input_route_start(void) {
  s_input_route_index = 0;
  // An empty route stays inactive, so the held word keeps answering.
  s_input_route_remaining = s_input_route_count ? s_input_route[0].frames : 0;
  s_input_route_active = s_input_route_count ? 1 : 0;
}

extern "C" void debug_input_route_stop(void) {
  s_input_route_active = 0;
  s_input_route_remaining = 0;
}

extern "C" void debug_input_route_rewind(void) {
  debug_input_route_stop();
  s_input_route_index = 0;
}

extern "C" void debug_input_get_status(DebugInputStatus *out) {
  out->override_buttons = s_input_override;
  out->override_frames = s_input_frames;
  out->axes_valid = s_axis_override;
  for (int i = 0; i < 4; ++i) out->axes[i] = s_axis_st[i];
  out->route_active = s_input_route_active;
  out->route_steps = s_input_route_count;
  out->route_index = s_input_route_index;
  out->route_remaining = s_input_route_remaining;
}

extern "C" void debug_input_set_axes(int on, const u8 axes[4]) {
  s_axis_override = on ? 1 : 0;
  // Null axes keep the stored bytes, so forcing can be switched on or off alone.
  if (axes)
    for (int i = 0; i < 4; ++i) s_axis_st[i] = axes[i];
}

extern "C" void debug_input_set_turbo(int on) { s_turbo_enabled = on ? 1 : 0; }

extern "C" int debug_server_set_fmv_quiet(int on) {
  if (s_fmv_quiet_env < 0) {
    const char *v = psx_env_value("PSX_DEBUG_FMV_QUIET");
    // Read once, while the cache is still -1. A value starting with '0' keeps quiet mode off
    // whatever is asked; unset or empty allows it.
    s_fmv_quiet_env = (v && v[0] && v[0] == '0') ? 0 : 1;
  }
  s_fmv_quiet = (on && s_fmv_quiet_env) ? 1 : 0;
  return s_fmv_quiet;
}

extern "C" int debug_server_fmv_quiet(void) { return s_fmv_quiet; }
extern "C" int debug_server_check_watchpoints(void) { return s_fmv_quiet; }
