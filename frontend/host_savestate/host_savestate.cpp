// Savestate notices and the front-end resets after a restore.
#include <SDL.h>

#include <stdio.h>

#include "devices/mdec/mdec.h"
#include "disc/cdrom/cdrom.h"
#include "frontend/audio/audio.h"
#include "frontend/diag/host_diag_probe.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_savestate/host_savestate.h"
#include "frontend/turn/host_turn.h"
#include "frontend/turn/host_turn_parts.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/input/pad_sample/pad_sample.h"
#include "frontend/speed_modes/speed_modes.h"
#include "frontend/video/video.h"
#include "frontend/video/video_frame.h"
#include "gpu/gpu_vblank.h"
#include "gpu/renderer.h"
#include "mods/runtime/runtime.h"
#include "platform/env/env.h"
#include "savestate/requests/requests.h"
#include "savestate/menu/menu.h"
#include "savestate/rewind/rewind.h"
#include "savestate/selfcheck/selfcheck.h"
#include "savestate/slots/slots.h"

#define NOTICE_MS 2000
// Pad input after a load: released at least this long, held released while
// keys stay down up to the second.
#define GUARD_MIN_MS 90u
#define GUARD_MAX_MS 700u

// Shows a notice for success and failure alike, but follows up on success only: a load starts the
// pad input guard, a save tells the menu that its slots changed.
void psx_frontend_on_savestate_notify(int kind, u32 slot, int ok) {
  static const char *const kText[2][2] = {{"Save failed slot %u", "Saved slot %u"},
                                          {"Load failed slot %u", "Loaded slot %u"}};
  // The longest text, "Load failed slot " with a ten-digit number, takes 27 characters and the
  // terminator.
  char text[40];
  // Any nonzero kind or ok is folded to 1 so that it can index the table.
  snprintf(text, sizeof text, kText[kind ? 1 : 0][ok ? 1 : 0], slot + 1);
  host_osd_push(text, NOTICE_MS);
  if (!ok) return;
  if (kind) {
    const u32 now = SDL_GetTicks();
    // A load finished at tick 10000 sets the two limits to 10090 and 10700.
    g_savestate_input_guard_min_until = now + GUARD_MIN_MS;
    g_savestate_input_guard_max_until = now + GUARD_MAX_MS;
  } else {
    psx_savestate_menu_note_slots_changed();
  }
}

static void restage_renderers(void) {
  gr_restage_vram();
}

// Serves slot loads through kNeighbours and rewind through kRewindNeighbours, so a reset added
// here affects both.
void psx_frontend_on_savestate_loaded(void) {
  mod_runtime_on_savestate_loaded();
  present_force_after_load();
  smooth_60_reset();
  host_turn_pace_reset();
  host_turn_fps_restart();
  g_audio_cycle_resync = 1;
  gpu_depth24_on_savestate_loaded();
  // The cutover starts over from the depth the restored display has now, not from the one before
  // the load.
  depth24_cutover_reset(gpu_display_is_depth24());
  restage_renderers();
  post_load_probe_arm();
  // Tells whether the call above really armed the probe: only then is the full count still left.
  if (post_load_probe_left() == POST_LOAD_PROBE_TURNS)
    fputs("savestate: post_load_probe armed (300 vblanks; PSX_POST_LOAD_PROBE=1; live_pc/ci/adv diag on)\n", stderr);
}

// A smaller reset than the one for a slot load: frame pacing, the fps count, smooth_60 and the mod
// runtime are left as they are.
void psx_frontend_on_rb_snap_loaded(void) {
  g_audio_cycle_resync = 1;
  gpu_depth24_on_savestate_loaded();
  depth24_cutover_clear_blank();
  const int depth24 = gpu_display_is_depth24(), movie = mdec_recently_active(8);
  // Any sign of a movie restarts the cutover and forces a present. The reset gets 1 for a 24-bit
  // display or recent MDEC work; if only a disc stream was found, it gets 0.
  if (depth24 || movie || cdrom_fmv_stream_pending() || cdrom_xa_stream_active()) {
    depth24_cutover_reset(depth24 || movie);
    present_force_after_load();
  }
  restage_renderers();
}

// Slots and rewind are keyed to the game's entry address, which only
// game.toml gives; without it start-up leaves both unconfigured.
const char *host_savestate_off_reason(int rewind) {
  // Checked first because missing configuration rules out rewind as well as the slots.
  if (!savestate_configured())
    return rewind ? "No rewind: game.toml gives no entry address" : "No save states: game.toml gives no entry address";
  // The variable is named only when it is set; otherwise the player gets the short line without a
  // cause.
  if (rewind && !psx_rewind_enabled()) return psx_env_value("PSX_REWIND") ? "No rewind: PSX_REWIND=0" : "No rewind";
  return nullptr;
}

// The neighbour tables are static because the installers are given their addresses. Their entries
// go by position, so a null must keep its place.
static const SavestateNeighbours kNeighbours = {nullptr, nullptr, psx_frontend_on_savestate_notify,
                                                psx_frontend_on_savestate_loaded};

static void rewind_key_label(char *buf, int size) { host_keymap_label(HOSTKEY_REWIND, buf, size); }
static void menu_key_label(char *buf, int size) { host_keymap_label(HOSTKEY_SAVE_STATE_MENU, buf, size); }

// Rewind pushes its own notices straight to the OSD instead of going through the slot notice
// above.
static const RewindNeighbours kRewindNeighbours = {host_osd_push, psx_frontend_on_savestate_loaded, nullptr,
                                                   rewind_key_label};

// The self-check gets the smaller reset, and can both read and set the host turn's frame count.
static const SelfCheckNeighbours kSelfCheckNeighbours = {psx_frontend_on_rb_snap_loaded, nullptr, host_turn_frames,
                                                         host_turn_set_frame_count};

// The savestate and rewind services each go in before their neighbour tables.
void host_savestate_install(void) {
  savestate_service_install();
  savestate_neighbours_install(&kNeighbours);
  rewind_service_install();
  rewind_neighbours_install(&kRewindNeighbours);
  selfcheck_neighbours_install(&kSelfCheckNeighbours);
  savestate_menu_key_label_install(menu_key_label);
}
