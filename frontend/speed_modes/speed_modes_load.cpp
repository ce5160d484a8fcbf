// Load acceleration and the movie auto-skip: which vertical blanks run
// accelerated, and pressing through full-motion movies.
#include "core/hle/hle.h"
#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/netplay/netplay.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/pad.h"
#include "disc/cdrom/cdrom.h"
#include "frontend/diag/diag.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/turn.h"
#include "frontend/speed_modes/speed_modes.h"

namespace {

constexpr s32 kLoadRunCap = 0x100000;
constexpr s32 kXaHold = 4;
constexpr u16 kStartPressed = 0xFFF7;

s32 s_load_run;
s32 s_release_run;
s32 s_fmv_skip_last_mdec;
s32 s_fmv_skip_hold;

bool speed_modes_allowed(int enabled) {
  return enabled && !psx_netplay_active() && !psx_selfcheck_resim_active();
}

bool load_accel_step(bool loading) {
  if (!speed_modes_allowed(g_turbo_loads_enabled)) {
    s_load_run = s_release_run = 0;
    return false;
  }
  if (!loading) {
    s_load_run = 0;
    if (s_release_run <= 0) return false;
    --s_release_run;
    return true;
  }
  bool accel = true;
  if (s_load_run < kLoadRunCap) {
    const s32 previous = s_load_run++;
    accel = previous > 2 || s_release_run > 0;
  }
  if (accel) s_release_run = g_turbo_load_release_frames;
  return accel;
}

bool fmv_skip_step(void) {
  if (!speed_modes_allowed(g_auto_skip_fmv)) return false;
  const s32 count = (s32)mdec_get_decode_count();
  const bool decoding = count != s_fmv_skip_last_mdec;
  s_fmv_skip_last_mdec = count;
  const bool xa = cdrom_xa_stream_active() != 0;
  const bool counts = xa || g_fmv_skip_no_xa;
  bool acting = false;
  if (decoding && counts) {
    s_fmv_skip_hold = (g_fmv_skip_no_xa && !xa) ? g_fmv_skip_no_xa_hold : kXaHold;
    acting = s_fmv_skip_hold > 0;
  } else if (s_fmv_skip_hold > 0) {
    --s_fmv_skip_hold;
    acting = s_fmv_skip_hold > 0 && counts;
  }
  if (!acting) return false;
  if (g_fmv_skip_total_table) {
    const u32 movie = psx_read_byte((u32)g_fmv_skip_movie_id) & 0xFFu;
    psx_write_half((u32)g_fmv_skip_total_table + 2u * movie, (u32)g_fmv_skip_end_total & 0xFFFFu);
  } else {
    sio_set_pad_state_slot(0, kStartPressed);
  }
  return true;
}

} // namespace

SpeedFlags speed_modes_vblank(void) {
  const bool loading = fntrace_is_game_started() &&
                       (cdrom_load_in_progress() || cdrom_savestate_cd_wait_active());
  SpeedFlags flags{};
  flags.load_accel = load_accel_step(loading) || psx_bios_hle_boot_turbo_active();
  load_transition_note(cdrom_data_read_active(), loading, flags.load_accel, (u32)s_load_run);
  flags.fmv_acting = fmv_skip_step();
  return flags;
}
