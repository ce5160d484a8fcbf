/*
 * Builds a ready model from the host record, the stored settings and an image path. The model is
 * zeroed, the host record is copied and bounded, the settings are brought into the ranges that the
 * host and the system family allow, and then the image, card, BIOS and set-up state are derived.
 * The order matters: the normalising steps read the model's own bounded host copy, the pad and
 * image steps need the profile, and the BIOS status needs the settings in place.
 */
#include <cstring>
#include <initializer_list>

#include "launcher/model/model.h"
#include "launcher/model/model_internal.h"
#include "launcher/model/model_text.h"
#include "platform/text/text.h"

namespace {
bool one_of(int v, std::initializer_list<int> values) {
  for (int x : values)
    if (v == x) return true;
  return false;
}

// The host record as the model keeps it: no null texts, counts in range, and
// the code-generation entries only from a code-generation host.
void copy_host_view(LauncherModel *m, const VorlinLauncherCHost *h) {
  VorlinLauncherCHost &v = m->host;
  // A null host leaves a zeroed record, which the fallbacks below turn into a usable one. Texts
  // and tables are copied as pointers, so the host's data must outlive the model.
  if (h) v = *h;
  if (!v.title) v.title = "Unknown Game";
  if (!v.subtitle) v.subtitle = "";
  if (!v.media_noun) v.media_noun = "ROM";
  // 0 means "not given" and becomes 2 players; other values are held to 1 to 8, so 12 becomes 8.
  v.player_count = v.player_count == 0 ? 2 : psx_clamp_int(v.player_count, 1, 8);
  v.analog_mode = psx_clamp_int(v.analog_mode, 0, 2);
  v.tpak_count = psx_clamp_int(v.tpak_count, 0, 4);
  v.shortcut_count = psx_clamp_int(v.shortcut_count, 0, 8);
  // The minimum is settled first because the maximum is raised to it: 0 and 1 become 2 and 2.
  if (v.ff_speed_min <= 0) v.ff_speed_min = 2;
  if (v.ff_speed_max < v.ff_speed_min) v.ff_speed_max = v.ff_speed_min;
  // With these entries cleared, later code can test setup_flow or toolchain_offered on its own
  // without asking about codegen_host again.
  if (!v.codegen_host) {
    v.generate_offered = 0;
    v.generate_title = v.generate_progress = v.generate_done = nullptr;
    v.generate = v.rebuild = v.pgo_optimize = v.fmv_timing_optimize = nullptr;
    v.chain_rebuild = v.relaunch_after_build = v.setup_flow = 0;
    v.rebuild_scheduling_text = v.rebuild_exit_text = nullptr;
    v.pgo_scheduling_text = v.pgo_exit_text = nullptr;
    v.fmv_timing_scheduling_text = v.fmv_timing_exit_text = nullptr;
    v.toolchain_offered = 0;
    v.toolchain_ready = nullptr;
    v.ensure_toolchain = nullptr;
    v.toolchain_update = nullptr;
    v.toolchain_repair_note = nullptr;
  }
  // Netplay needs both the offer and the table behind it.
  m->netplay_enabled = v.netplay_offered && v.netplay;
  m->mods = v.mods;
}

void normalise_settings(LauncherModel *m) {
  VorlinLauncherCSettings &s = m->settings;
  const VorlinLauncherCHost &h = m->host;
  // Only listed values are kept; a stored depth of 120 falls back to 50 rather than to the nearest
  // entry.
  if (!one_of(s.rewind_depth, {50, 100, 150, 200})) s.rewind_depth = 50;
  if (!one_of(s.rewind_interval, {1, 4, 8, 12, 15})) s.rewind_interval = 15;
  // A stored switch without a path is turned off here, since launcher_model_can_launch refuses to
  // start in that state. If patches are not offered, the path goes too.
  if (h.rom_patch_offered) {
    s.rom_patch_enabled = s.rom_patch_enabled && s.rom_patch_path[0];
  } else {
    s.rom_patch_enabled = 0;
    s.rom_patch_path[0] = 0;
  }
  s.rom_patch_source[0] = s.rom_patch_sha1[0] = s.rom_patch_crc[0] = 0;
  if (s.fast_forward_speed <= 0) s.fast_forward_speed = h.ff_speed_min;
  s.fast_forward_speed = psx_clamp_int(s.fast_forward_speed, h.ff_speed_min, h.ff_speed_max);
  // Host defaults count only when both tables are given, and each must then hold 8 entries.
  // Otherwise the stored bindings serve as their own defaults.
  const bool host_binds = h.default_assist_key_binds && h.default_assist_pad_binds;
  for (int i = 0; i < 8; ++i) {
    m->default_assist_key_binds[i] = host_binds ? h.default_assist_key_binds[i] : s.assist_key_binds[i];
    m->default_assist_pad_binds[i] = host_binds ? h.default_assist_pad_binds[i] : s.assist_pad_binds[i];
  }
  if (h.scaling_filter_offered) {
    s.linear_filter = s.linear_filter != 0;
    // The two filters exclude each other and linear wins, so linear_filter has to be settled
    // first.
    s.sharp_fractional = s.sharp_fractional && !s.linear_filter;
  }
}

// The netplay view's fields; the view itself (and the callbacks that would
// open it at start) come with the netplay table.
void init_netplay_view(LauncherModel *m) {
  std::memset(&m->settings.netplay, 0, sizeof m->settings.netplay);
  psx_copy_text(m->net_player_name, sizeof m->net_player_name, m->settings.player_name);
  // Without a player name the lobby name stays empty.
  if (m->net_player_name[0])
    std::snprintf(m->net_lobby_name, sizeof m->net_lobby_name, "%s's Lobby", m->net_player_name);
  psx_copy_text(m->net_port, sizeof m->net_port, "7777");
  psx_copy_text(m->net_address, sizeof m->net_address, "127.0.0.1");
  const int players = m->host.player_count;
  // Keeps the lobby between 2 and 8 places: 1 player gives 2, 4 gives 4.
  m->net_max_players = players < 3 ? 2 : players > 8 ? 8 : players;
}

void normalise_pads(LauncherModel *m) {
  const VorlinLauncherCHost &h = m->host;
  VorlinLauncherCSettings &s = m->settings;
  // Without a pad type choice the stored modes stay as they are.
  if (!h.pad_type_select) return;
  const LauncherSystemProfile *p = m->profile;
  const bool has_types = p->pad_types && p->pad_type_count > 0;
  for (int i = 0; i < 8; ++i) {
    // When analog is allowed, an id missing from the family's list becomes the first listed type,
    // or mode 0 becomes 1 for a family without a list. When it is not allowed, each pad takes the
    // host's mode.
    if (h.analog_allowed) {
      if (has_types) {
        bool known = false;
        for (int t = 0; t < p->pad_type_count; ++t) known = known || p->pad_types[t].id == s.pad_mode[i];
        if (!known) s.pad_mode[i] = p->pad_types[0].id;
      } else if (s.pad_mode[i] == 0) {
        s.pad_mode[i] = 1;
      }
    } else {
      s.pad_mode[i] = h.analog_mode;
    }
    // Comes last so that it overrides the mode chosen above.
    if (s.input_source[i] == 1 && !has_types) s.pad_mode[i] = 2;
  }
}

void normalise_video(LauncherModel *m) {
  const VorlinLauncherCHost &h = m->host;
  VorlinLauncherCSettings &s = m->settings;
  if (h.aspect_labels && h.aspect_count > 0) {
    s.aspect = psx_clamp_int(s.aspect, 0, h.aspect_count - 1);
  } else if (h.aspect_flags) {
    // Bit 2 of the flags permits aspect 1 and bit 4 permits aspect 2. A stored 2 with flags 2
    // drops to 1, and with flags 1 it drops to 0.
    s.aspect = psx_clamp_int(s.aspect, 0, 2);
    if (s.aspect == 1 && !(h.aspect_flags & 2)) s.aspect = 0;
    if (s.aspect == 2 && !(h.aspect_flags & 4)) s.aspect = (h.aspect_flags & 2) ? 1 : 0;
  }
  s.display_layout = h.display_layout_labels && h.display_layout_count > 0
                         ? psx_clamp_int(s.display_layout, 0, h.display_layout_count - 1)
                         : 0;
  if (h.window_size_offered && !one_of(s.window_width, {960, 1280, 1600, 1920})) s.window_width = 960;
  if (h.supersampling_offered) s.supersampling = psx_clamp_int(s.supersampling == 0 ? 1 : s.supersampling, 1, 4);
  if (h.screen_kind_offered) {
    const LauncherSystemProfile *p = m->profile;
    // A family without its own list of screen kinds is taken to have 4.
    const int n = p->screen_kinds && p->screen_kind_count > 0 ? p->screen_kind_count : 4;
    s.screen_kind = psx_clamp_int(s.screen_kind, 0, n - 1);
  }
  if (h.texture_filter_offered) s.texture_filter = psx_clamp_int(s.texture_filter, 0, 1);
  if (h.fmv_filter_offered && (s.fmv_filter < 1 || s.fmv_filter > 4)) s.fmv_filter = 4;
  if (h.renderer_offered) {
    if (h.renderer_labels && h.renderer_count > 0) {
      // A valid stored choice is kept. Otherwise the loop runs from the end, so the first label
      // containing "OpenGL" wins: with matches at 1 and 3 the result is 1, and with no match it
      // stays 0.
      if (s.renderer < 0 || s.renderer >= h.renderer_count) {
        s.renderer = 0;
        for (int i = h.renderer_count - 1; i >= 0; --i)
          if (h.renderer_labels[i] && std::strstr(h.renderer_labels[i], "OpenGL")) s.renderer = i;
      }
    } else {
      s.renderer = psx_clamp_int(s.renderer, 0, 1);
    }
  }
  if (h.frame_interp_offered && !one_of(s.interp_fps, {0, 90, 120, 144, 165, 240})) s.interp_fps = 0;
  if (h.vsync_offered && (s.vsync < 1 || s.vsync > 3)) s.vsync = 1;
}

void init_binding_labels(LauncherModel *m) {
  // A model without a profile gets labels for 12 buttons.
  const int n = m->profile ? psx_clamp_int(m->profile->button_count, 0, LAUNCHER_MAX_BUTTONS) : 12;
  for (int p = 0; p < LAUNCHER_MAX_PLAYERS; ++p) {
    for (int b = 0; b < n; ++b) {
      psx_copy_text(m->key_label[p][b], sizeof m->key_label[p][b], launcher_button_name(b));
      psx_copy_text(m->key_label_alt[p][b], sizeof m->key_label_alt[p][b], "(unbound)");
      psx_copy_text(m->pad_label[p][b], sizeof m->pad_label[p][b], "(unbound)");
    }
  }
  std::memset(m->hotkey_label, 0, sizeof m->hotkey_label);
}
} // namespace

void launcher_model_init(LauncherModel *m, const VorlinLauncherCSettings *settings,
                         const VorlinLauncherCHost *host, const char *rom_path) {
  if (!m) return;
  std::memset(m, 0, sizeof *m);
  copy_host_view(m, host);
  if (settings) m->settings = *settings;
  normalise_settings(m);
  init_netplay_view(m);
  // can_restore tells the reset functions that m->defaults holds real values rather than zeros.
  if (m->host.defaults) {
    m->defaults = *m->host.defaults;
    m->can_restore = 1;
  }
  m->settings.adaptive_view = m->host.adaptive_view_offered && m->settings.adaptive_view;
  // A card the player took out stays out: memcard_enabled is kept as stored.
  m->profile = launcher_system_profile_for(host);
  // The family limit narrows the host's count further: 8 players in a family for 2 become 2. A
  // family limit below 1 counts as 1.
  const int family_max = m->profile->max_players < 1 ? 1 : m->profile->max_players;
  m->host.player_count = psx_clamp_int(m->host.player_count, 1, family_max);
  normalise_pads(m);
  lm_other_families_init(m);
  normalise_video(m);
  if (m->host.language_labels && m->host.language_count > 0)
    m->settings.language = psx_clamp_int(m->settings.language, 0, m->host.language_count - 1);
  if (m->host.deadzone_steps) {
    // Rounds down to a step of 5 and caps at 50: 23 becomes 20, and 57 becomes 55 and then 50.
    // Both entries take the value of the first.
    const int d = psx_clamp_int(m->settings.deadzone_pct[0] / 5 * 5, 0, 50);
    m->settings.deadzone_pct[0] = m->settings.deadzone_pct[1] = d;
  }
  // 0 means "not set" and becomes 8; other values are held to 1 to 16.
  if (m->profile->ws_cells_supported)
    m->settings.ws_cells = psx_clamp_int(m->settings.ws_cells == 0 ? 8 : m->settings.ws_cells, 1, 16);
  // Needs the profile set above, because it chooses between the cartridge and disc checks by
  // family.
  launcher_model_set_rom(m, rom_path);
  launcher_model_password_reload(m);
  lm_inspect_memcard(m, 0);
  lm_inspect_memcard(m, 1);
  m->view = 0;
  m->exit_request = 0;
  m->config_player = 0;
  m->setup_step = 1;
  m->auto_download = 1;
  m->job_spinner = 0;
  m->job_progress = -1;
  launcher_model_refresh_bios_status(m);
  lm_setup_at_start(m);
  init_binding_labels(m);
}
