#include <cstdio>
#include <cstring>

#include "config/controller_toml_update.h"
#include "config/user_settings.h"
#include "core/dispatch/dispatch.h"
#include "devices/sio/pad.h"
#include "frontend/bios_path/bios_path.h"
#include "frontend/boot/host_boot.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "launcher/handoff/handoff.h"

namespace fs = std::filesystem;

namespace handoff {

namespace {

void devices_back(StartupState &st, VantrelixV4::UserSettings &rec,
                  const VorlinLauncherCSettings &b) {
  for (int p = 0; p < 2; ++p) {
    const int kind = b.input_source[p];
    std::string device = st.player_device[p];
    int mode = b.pad_mode[p];
    if (kind == 1) {
      device = "keyboard";
      mode = 2;
    } else if (kind == 2 && b.pad_id[p][0]) {
      device = std::string(b.pad_id[p], strnlen(b.pad_id[p], sizeof b.pad_id[p]));
    } else if (kind == 2) {
      const std::string n = VantrelixV4::normalize_launcher_device(device);
      if (n.empty() || n == "none" || n == "keyboard") device = "gamepad";
    } else {
      device = "none";
    }
    rec.has_pad_device[p] = true, rec.pad_device[p] = device;
    rec.has_pad_mode[p] = true, rec.pad_mode[p] = mode;
    rec.has_pad_deadzone[p] = true, rec.pad_deadzone[p] = deadzone_from_percent(b.deadzone_pct[p]);
  }
}

void video_back(VantrelixV4::UserSettings &rec, const VorlinLauncherCSettings &b) {
  rec.has_fullscreen = true, rec.fullscreen = b.fullscreen;
  rec.has_skip_launcher = true, rec.skip_launcher = b.skip_launcher != 0;
  rec.has_aspect_ratio = true;
  rec.aspect_ratio_w = b.aspect == 2 ? 21 : b.aspect == 1 ? 16 : 4;
  rec.aspect_ratio_h = b.aspect == 2 || b.aspect == 1 ? 9 : 3;
  // The launcher's "Texture filtering" row changes texture_filter; the output
  // scaling switch is not offered here, so the choice is read from the row.
  rec.has_texture_filtering = true, rec.texture_filtering = b.texture_filter != 0;
  rec.has_window_width = true, rec.window_width = b.window_width;
  rec.has_renderer = true, rec.renderer = b.renderer;
  rec.has_supersampling = true, rec.supersampling = b.supersampling;
  rec.has_antialiasing = true, rec.antialiasing = b.antialiasing != 0;
  rec.has_geometry_correction = true, rec.geometry_correction = b.geometry_correction != 0;
  rec.has_perspective_texturing = true, rec.perspective_texturing = b.perspective_texturing != 0;
  rec.has_crt_filter = true, rec.crt_filter = b.screen_kind;
  rec.has_frame_interpolation = true, rec.frame_interpolation = b.frame_interp != 0;
  rec.has_frame_interpolation_fps = true, rec.frame_interpolation_fps = b.interp_fps;
  rec.has_spu_hq = true, rec.spu_hq = b.spu_hq != 0;
  rec.has_frequency = true, rec.frequency = b.audio_rate;
  rec.has_rewind_depth = true, rec.rewind_depth = b.rewind_depth < 1 ? 50 : b.rewind_depth;
  rec.has_rewind_interval = true,
  rec.rewind_interval = b.rewind_interval < 1 ? 15 : b.rewind_interval;
  rec.has_rewind_pad = true, rec.rewind_pad = valid_hotkey_pad(b.assist_pad_binds[0], 1272);
  rec.has_save_state_menu_pad = true,
  rec.save_state_menu_pad = valid_hotkey_pad(b.assist_pad_binds[1], 2040);
}

void globals_from(const StartupState &st, const VantrelixV4::UserSettings &rec) {
  g_video_renderer = rec.renderer;
  g_video_scale = rec.supersampling;
  g_video_aa = rec.antialiasing ? 1 : 0;
  g_video_texfilter = rec.texture_filtering;
  g_video_geometry_correction = rec.geometry_correction;
  g_video_perspective_texturing = rec.perspective_texturing;
  g_video_screen = rec.crt_filter;
  g_auto_skip_fmv = 0;
  g_turbo_loads_enabled = 0;
  g_fullscreen = rec.fullscreen;
  g_frame_interpolation = rec.frame_interpolation;
  g_frame_interpolation_fps = rec.frame_interpolation_fps;
  g_video_aspect_num = rec.aspect_ratio_w;
  g_video_aspect_den = rec.aspect_ratio_h;
  g_audio_freq = rec.frequency;
  g_audio_spu_hq = rec.spu_hq ? 1 : 0;
  g_rewind_depth = rec.has_rewind_depth && rec.rewind_depth >= 1 ? rec.rewind_depth : 50;
  g_rewind_interval = rec.has_rewind_interval && rec.rewind_interval >= 1 ? rec.rewind_interval : 15;
  g_hotkey_pad_rewind = rec.has_rewind_pad ? rec.rewind_pad : 1272;
  g_hotkey_pad_save_state_menu = rec.has_save_state_menu_pad ? rec.save_state_menu_pad : 2040;
  (void)st;
}

bool same_place(const fs::path &a, const fs::path &b) {
  return path_absolute_or_same(a).lexically_normal() == path_absolute_or_same(b).lexically_normal();
}

// The program's folder and the cards named after their slot in the card
// folder are where a run looks anyway: saved as absolute paths they would
// pin a moved or copied program folder to its old place.
void keep_default_places_unsaved(const StartupState &st, VantrelixV4::UserSettings &rec) {
  const fs::path exe_dir = exe_dir_from_argv(st.argv0());
  if (same_place(rec.memcard_dir, exe_dir)) rec.has_memcard_dir = false;
  const fs::path folder = st.memcard_dir.empty() ? exe_dir : st.memcard_dir;
  if (rec.has_card1 && same_place(rec.card1, folder / "card1.mcd")) rec.has_card1 = false, rec.card1.clear();
  if (rec.has_card2 && same_place(rec.card2, folder / "card2.mcd")) rec.has_card2 = false, rec.card2.clear();
}

} // namespace

void write_back(StartupState &st, VantrelixV4::UserSettings &rec,
                const VorlinLauncherCSettings &b, const char *chosen_disc) {
  rec.has_player_name = true;
  rec.player_name.assign(b.player_name, strnlen(b.player_name, sizeof b.player_name));
  if (chosen_disc && *chosen_disc) rec.has_disc_path = true, rec.disc_path = chosen_disc;
  video_back(rec, b);
  devices_back(st, rec, b);
  host_volume_set(b.volume);
  rec.has_volume = true, rec.volume = host_volume_get();

  const std::string block_bios(b.bios_path, strnlen(b.bios_path, sizeof b.bios_path));
  if (!block_bios.empty() && psx_bios_has_selectable()) {
    const fs::path r = resolve_bios_path(block_bios.c_str(), st.argv0() ? st.argv0() : "");
    std::error_code ec;
    rec.has_bios_path = true;
    rec.bios_path = fs::exists(r, ec) ? canonical_or_absolute(r) : fs::path(block_bios);
  } else {
    rec.has_bios_path = false;
    rec.bios_path.clear();
  }

  rec.has_enable1 = true, rec.enable1 = b.memcard_enabled[0] != 0;
  rec.has_enable2 = true, rec.enable2 = b.memcard_enabled[1] != 0;
  if (b.language >= 0 && static_cast<size_t>(b.language) < st.languages.size())
    rec.has_language = true, rec.language = st.languages[b.language].code;
  rec.has_multitap = true, rec.multitap = b.multitap != 0;
  const int players = st.game ? st.game->players : 1;
  g_offline_pad_count = players < 1 ? 1 : players > 2 ? 2 : players;
  const bool analog = st.locked_to_mode2 ? false : b.multitap_analog != 0;
  rec.has_multitap_analog = true, rec.multitap_analog = analog;
  sio_set_multitap_analog(analog ? 1 : 0);
  // game.toml changes only when the choice is not what it already says, so
  // a PLAY that keeps the choice leaves the installed file as shipped.
  const bool toml_value = st.game ? st.game->runtime.multitap_analog : true;
  if (!st.locked_to_mode2 && !st.game_config_path_text.empty() &&
      (b.multitap_analog != 0) != toml_value)
    VantrelixV4::upsert_game_toml_controller_bool(st.game_config_path_text, "multitap_analog",
                                                  b.multitap_analog != 0);
  for (int i = 0; i < 2; ++i) {
    const std::string card(b.memcard_path[i], strnlen(b.memcard_path[i], sizeof b.memcard_path[i]));
    if (card.empty()) continue;
    (i == 0 ? rec.has_card1 : rec.has_card2) = true;
    (i == 0 ? rec.card1 : rec.card2) = card;
  }
  g_netplay_from_lobby = 0; // no netplay callbacks are offered
  globals_from(st, rec);

  if (rec.has_bios_path && !rec.bios_path.empty()) {
    st.bios_path = rec.bios_path.string();
    st.bios_given = true;
    write_cached_path(st.argv0(), "bios.cfg", rec.bios_path);
  } else {
    write_cached_path(st.argv0(), "bios.cfg", fs::path());
    st.bios_path = "bios/reduzere.bin";
    st.bios_given = false;
  }
  if (rec.has_disc_path && !rec.disc_path.empty()) {
    // The launcher's disc wins over --disc, which it was offered.
    st.cli_disc = nullptr;
    st.disc_path = normalize_disc_path_for_launch(rec.disc_path);
    rec.disc_path = st.disc_path;
    write_cached_path(st.argv0(), "disc.cfg", st.disc_path);
  }
  st.card_enabled[0] = rec.enable1;
  st.card_enabled[1] = rec.enable2;
  st.card_path[0] = rec.card1;
  st.card_path[1] = rec.card2;
  st.language = rec.language;
  for (int p = 0; p < 2; ++p) {
    st.player_device[p] = rec.pad_device[p];
    st.player_mode[p] = rec.pad_mode[p];
    st.player_deadzone[p] = rec.pad_deadzone[p];
  }
  if (rec.has_deadzone) st.further_deadzone = rec.deadzone;
  g_video_win_w = rec.window_width;
  keep_default_places_unsaved(st, rec);
  const fs::path settings = exe_dir_from_argv(st.argv0()) / "settings.toml";
  if (!VantrelixV4::save_user_settings(settings, rec))
    std::fprintf(stderr, "vantrelix: cannot write %s; the choices hold for this run only\n", settings.string().c_str());
}

} // namespace handoff
