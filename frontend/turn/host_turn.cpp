// The per-vblank host turn: the GPU's vertical-blank callback runs it, and
// it is the host's only regular chance to act while the game runs.
#include <SDL.h>

#include "core/diag/diag.h"
#include "core/hooks/mod_frame_hooks/mod_frame_hooks.h"
#include "core/interp/interp.h"
#include "core/netplay/netplay.h"
#include "core/dispatch/dispatch.h"
#include "devices/sio/memcard.h"
#include "devices/sio/pad.h"
#include "disc/cdrom/cdrom.h"
#include "frontend/audio/host_audio.h"
#include "frontend/diag/diag.h"
#include "frontend/diag/host_diag_perf.h"
#include "frontend/diag/host_diag_probe.h"
#include "frontend/host_exit/host_exit.h"
#include "frontend/input/input.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/turn.h"
#include "frontend/turn/host_turn.h"
#include "frontend/turn/host_turn_parts.h"
#include "frontend/video/host_video.h"
#include "frontend/video/video_window.h"
#include "frontend/input/diag_hooks/diag_hooks.h"
#include "frontend/turn/sdl_host.h"
#include "frontend/speed_modes/speed_modes.h"
#include "overlay/autocapture/autocapture.h"
#include "overlay/autocompile/autocompile.h"
#include "gpu/gpu_vblank.h"
#include "platform/stack/stack.h"

namespace {

// Pad words are active low, so all sixteen bits set means no button is held.
constexpr u16 kPadIdle = 0xFFFF;

u64 s_frame_count;
// Null means no table is installed, and host_turn_menus then hands out the defaults.
const HostTurnMenus *s_menus;

bool multitap_wanted(void) { return g_offline_pad_count >= 3 && sio_get_multitap() == 0; }

// The SIO of this build has no multitap, so the request changes nothing.
void request_multitap(void) {
  if (!multitap_wanted() || !fntrace_is_game_started()) return;
  sio_set_multitap(1);
  for (int pad = 0; pad < 2; ++pad) {
    if (!sio_pad_on_multitap(pad) || sio_get_multitap_analog()) continue;
    sio_set_pad_config_capable(pad, 0);
    sio_set_pad_analog(pad, 0, 0x80, 0x80, 0x80, 0x80);
  }
}

void sample_pads(void) {
  request_multitap();
  // While the self-check replays input, neither the live pad nor the headless word is written over
  // it.
  if (!psx_selfcheck_replay_input()) {
    if (!g_headless) {
      sample_pad_into_sio(0);
    } else {
      u16 word = kPadIdle;
      if (psx_selfcheck_mash_override(&word)) {
        apply_input_override_to_sio(word);
      } else {
        sio_set_pad_state_slot(0, kPadIdle);
        sio_set_pad_state_slot(1, kPadIdle);
      }
    }
  }
  psx_selfcheck_finish_frame(multitap_wanted());
}

// Events and pad hotkeys come first, so a menu opened in this turn enters its modal loop before
// the turn goes on. The rewind browser is tested after the menu's loop has returned, so one opened
// during that loop still runs in the same turn.
void host_events_and_menus(void) {
  host_turn_events();
  host_turn_pad_hotkeys();
  psx_rewind_note_frame();
  psx_rewind_present_tick(SDL_GetTicks());
  const HostTurnMenus *menus = host_turn_menus();
  if (menus->menu_is_open()) menus->menu_loop();
  if (menus->rewind_is_open()) menus->rewind_loop();
}

bool resimulating(void) { return psx_netplay_is_resimulating() || psx_selfcheck_resim_active(); }

void timed_overlay_polls(void) {
  u64 since = runtime_perf_counter();
  overlay_autocapture_tick();
  runtime_perf_account(PERF_AUTOCAPTURE, since);
  // The start is read again so that the second figure leaves out the first poll and its
  // accounting.
  since = runtime_perf_counter();
  code_provider_poll_active();
  runtime_perf_account(PERF_PROVIDER_POLL, since);
}

// Regular pacing, then the second pad sample right after the wait.
void pace_and_resample(bool already_paced) {
  // Netplay and resimulated frames leave before the wait and before the second sample.
  if (psx_netplay_active() || psx_selfcheck_resim_active()) return;
  if (present_vsync_owns_cadence()) present_cadence_selfcheck();
  if (!already_paced && present_should_wall_pace()) host_turn_pace(g_frame_period_ms);
  latency_ring_mark(1);
  if (g_low_latency_input && !psx_selfcheck_input_locked()) {
    // These calls only gather input. The events they pump stay queued, and host_turn_events
    // handles them in the next turn.
    SDL_GameControllerUpdate();
    SDL_PumpEvents();
    sample_pad_into_sio(0);
    latency_ring_restamp_input();
  }
}

// Presentation reached; false when the 24-bit hold kept the picture.
bool present(void) {
  if (sdl_window && g_ws_adaptive_view) host_turn_adaptive_aspect();
  // Checked before the projection work, so a held picture leaves the widescreen state as it was.
  if (gpu_depth24_present_hold_tick()) return false;
  if (!g_ws_engaged) {
    refresh_widescreen_projection();
  } else if (fntrace_is_game_started()) {
    // While g_ws_engaged is set, refresh_widescreen_projection returns at once. The first turn to
    // get here after the game has started clears it, and mode -1 makes the refresh push even when
    // the aspect has not changed.
    g_ws_engaged = 0;
    g_ws_projection_mode = -1;
    refresh_widescreen_projection();
  }
  host_present_frame();
  return true;
}

} // namespace

u64 host_turn_frames(void) { return s_frame_count; }

void host_turn_reset_frame_count(void) { s_frame_count = 0; }

void host_turn_set_frame_count(u64 frames) { s_frame_count = frames; }

const HostTurnMenus *host_turn_menus(void) { return s_menus ? s_menus : host_turn_default_menus(); }

void host_turn_menus_install(const HostTurnMenus *menus) { s_menus = menus; }

void sdl_vblank_present_body(VblankTurnResult *result) {
  *result = VblankTurnResult{0, 0, -1};
  psx_scheduler_top_level_resume_clear();
  // Counted before the steps below read it, so the first turn after a reset is number 1.
  ++s_frame_count;
  // Left in reverse order: the end-of-turn stamp, then the probe's step.
  PostLoadProbeScope probe_scope;
  RuntimePerfFrameScope perf_scope;

  runtime_perf_turn(s_frame_count);
  if (host_turn_fps_enabled()) host_turn_fps_tick(s_frame_count);
  stack_profile_note((u32)s_frame_count, plat_stack_used());
  timed_overlay_polls();
  memcard_tick();
  // While the exit waits for a card write the turn only lets the guest run;
  // a window closed in this turn's events is taken at once.
  bool exiting = host_turn_exit_if_requested();
  if (!g_headless && !exiting) {
    host_events_and_menus();
    exiting = host_turn_exit_if_requested();
  }

  result->netplay_turn = (u32)psx_netplay_active();
  result->admission_arg = -1;
  // Runs after the modal loops, so the game sees the pad as it is once they have closed. Headless
  // and exiting turns sample too, since the guest keeps running in them.
  sample_pads();
  if (!g_headless) host_turn_rumble();

  latency_ring_frame_begin();
  if (!resimulating()) cdrom_savestate_boost_vblank();
  const SpeedFlags flags = speed_modes_vblank();
  // The speed flags are worked out on resimulated frames as well, because the presentation choice
  // below needs them, but those frames add no sound and no disc boost step.
  if (!resimulating()) sdl_audio_update(!flags.fmv_acting, flags.load_accel);

  bool presented = false;
  if (g_headless || exiting) {
    result->presentation_skipped = 1;
  } else {
    const SpeedPresent speed = speed_modes_present(flags);
    if (speed.skip) {
      result->presentation_skipped = 1;
    } else {
      pace_and_resample(speed.paced);
      mod_frame_hooks_run();
      presented = present();
    }
  }
  // presented is false for a skipped turn and also when the 24-bit hold kept the old picture. In
  // the second case presentation_skipped stays 0, so the two values are not opposites.
  probe_scope.close(flags.load_accel, presented);
}

void sdl_vblank_present(void) {
  VblankTurnResult result;
  sdl_vblank_present_body(&result);
  // Flushed only after the body has returned, when its probe and perf scopes have ended.
  psx_selfcheck_flush_load();
}
