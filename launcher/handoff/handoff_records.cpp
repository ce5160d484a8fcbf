/*
 * Turns the program's live settings into the records used around a launcher run. saved_record
 * snapshots the globals and the start-up state; fill_block makes the flat settings block, taking
 * the window width and the BIOS path from such a record and the rest from live values. fill_host
 * describes what the launcher may offer and which checks it can call. Its record holds pointers
 * into both the HostTexts and the StartupState, so these must outlive it and keep their texts
 * unchanged.
 */
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/dispatch/dispatch.h"
#include "frontend/disc_choice/disc_choice.h"
#include "frontend/launcher/launcher.h"
#include "frontend/launcher/launcher_checks.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "launcher/handoff/handoff.h"
#include "mods/runtime/mod_launcher_provider.h"

namespace handoff {

namespace {

// Indexed by renderer number. Vulkan has to stay last, because fill_host hides it just by giving a
// count of 2.
const char *const kPsxRendererLabels[] = {"Software", "OpenGL (Recommended)", "Vulkan"};
// In the order of assist_pad_binds in fill_block: rewind first, then the save-state menu.
const char *const kPsxHostShortcutLabels[] = {"Rewind", "Save states"};

// The array size is deduced from the field, so a text that is too long is cut to N - 1 characters
// and still terminated.
template <size_t N> void copy(char (&dst)[N], const std::string &s) {
  std::snprintf(dst, N, "%s", s.c_str());
}

std::string card_path_text(const StartupState &st, int i) {
  if (!st.card_path[i].empty()) return st.card_path[i].string();
  return (st.memcard_dir / (i == 0 ? "card1.mcd" : "card2.mcd")).string();
}

int highest_renderer(const StartupState &st) { return st.offer_vulkan ? 2 : 1; }

// The set-up job's signature around the disc preparation.
int prepare_disc_job(const char *disc, char *out, size_t out_size, char *msg, size_t msg_size,
                     VorlinLauncherProgressFn, void *) {
  return zq_prepare_disc(disc, out, out_size, msg, msg_size);
}

// The configured region wins; otherwise the first four characters of the game id decide, so
// "slus-00123" becomes "SLUS" and gives "(USA)". An unknown prefix gives an empty text, which
// fill_host passes on as no subtitle.
std::string region_label(const VantrelixV4::GameConfig &g) {
  if (!g.region.empty()) return g.region;
  std::string id;
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char c : g.id.substr(0, 4)) id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (id == "SCUS" || id == "SLUS" || id.rfind("LSP", 0) == 0) return "(USA)";
  if (id == "SCES" || id == "SLES") return "(Europe)";
  if (id == "SCPS" || id == "SLPS" || id == "SLPM") return "(Japan)";
  return {};
}

} // namespace

// Each value is set together with its has_ flag, which marks it as present in the record.
VantrelixV4::UserSettings saved_record(const StartupState &st) {
  VantrelixV4::UserSettings r;
  r.has_renderer = true, r.renderer = g_video_renderer;
  r.has_supersampling = true, r.supersampling = g_video_scale;
  r.has_window_width = true, r.window_width = g_video_win_w;
  r.has_antialiasing = true, r.antialiasing = g_video_aa != 0;
  r.has_texture_filtering = true, r.texture_filtering = g_video_texfilter;
  r.has_geometry_correction = true, r.geometry_correction = g_video_geometry_correction != 0;
  r.has_perspective_texturing = true,
  r.perspective_texturing = g_video_perspective_texturing != 0;
  r.has_crt_filter = true, r.crt_filter = g_video_screen;
  r.has_fullscreen = true, r.fullscreen = g_fullscreen;
  r.has_frame_interpolation = true, r.frame_interpolation = g_frame_interpolation != 0;
  r.has_frame_interpolation_fps = true, r.frame_interpolation_fps = g_frame_interpolation_fps;
  r.has_aspect_ratio = true, r.aspect_ratio_w = g_video_aspect_num,
  r.aspect_ratio_h = g_video_aspect_den;
  r.has_frequency = true, r.frequency = g_audio_freq;
  r.has_spu_hq = true, r.spu_hq = g_audio_spu_hq != 0;
  r.has_rewind_depth = true, r.rewind_depth = g_rewind_depth;
  r.has_rewind_interval = true, r.rewind_interval = g_rewind_interval;
  r.has_rewind_pad = true, r.rewind_pad = g_hotkey_pad_rewind;
  r.has_save_state_menu_pad = true, r.save_state_menu_pad = g_hotkey_pad_save_state_menu;
  r.has_skip_launcher = true, r.skip_launcher = st.skip_launcher_setting;
  r.has_auto_skip_fmv = true, r.auto_skip_fmv = g_auto_skip_fmv != 0;
  r.has_fast_boot = true, r.fast_boot = st.fast_boot;
  r.has_bios_hle = true, r.bios_hle = st.bios_hle;
  // The comma makes both assignments one statement, so the condition covers the flag and the
  // value. An empty name, lobby address or disc path is left unmarked here.
  if (!st.netplay_name.empty()) r.has_player_name = true, r.player_name = st.netplay_name;
  if (!g_lnch_lobby_url.empty()) r.has_lobby_url = true, r.lobby_url = g_lnch_lobby_url;
  if (!st.disc_path.empty()) r.has_disc_path = true, r.disc_path = st.disc_path;
  r.has_memcard_dir = true, r.memcard_dir = st.memcard_dir;
  r.has_card1 = true, r.card1 = st.card_path[0];
  r.has_card2 = true, r.card2 = st.card_path[1];
  r.has_enable1 = true, r.enable1 = st.card_enabled[0];
  r.has_enable2 = true, r.enable2 = st.card_enabled[1];
  r.has_multitap = true, r.multitap = st.multitap;
  r.has_multitap_analog = true, r.multitap_analog = st.multitap_analog;
  r.has_language = true, r.language = st.language;
  for (int p = 0; p < 2; ++p) {
    r.has_pad_device[p] = true, r.pad_device[p] = st.player_device[p];
    r.has_pad_mode[p] = true, r.pad_mode[p] = st.player_mode[p];
    r.has_pad_deadzone[p] = true, r.pad_deadzone[p] = st.player_deadzone[p];
  }
  // The further deadzone is marked only when the settings had one, so it isn't introduced by a
  // snapshot.
  if (st.settings_has_further_deadzone) r.has_deadzone = true, r.deadzone = st.settings_further_deadzone;
  return r;
}

void fill_block(const StartupState &st, const VantrelixV4::UserSettings &rec,
                bool renderer_from_settings, VorlinLauncherCSettings *out) {
  VorlinLauncherCSettings &b = *out;
  // Fields not assigned below stay zero, and the language index relies on this when no code
  // matches.
  std::memset(&b, 0, sizeof b);
  b.output_mode = 2;
  b.window_scale = window_scale(rec.window_width);
  b.fullscreen = g_fullscreen;
  b.linear_filter = g_video_texfilter != 0;
  // Only the exact pair 16 and 9 counts; an equal ratio such as 32:18 does not set the wide flags.
  const bool wide = g_video_aspect_num == 16 && g_video_aspect_den == 9;
  b.widescreen = b.widescreen_copy = wide ? 1 : 0;
  b.legacy_one = 1;
  b.audio_rate = g_audio_freq;
  b.volume = host_volume_get();
  for (int p = 0; p < 2; ++p) {
    const int kind = device_kind(st.player_device[p]);
    b.input_source[p] = kind;
    b.deadzone_pct[p] = deadzone_percent(st.player_deadzone[p]);
    // A keyboard player is handed mode 2 whatever mode is stored; other kinds keep theirs.
    b.pad_mode[p] = kind == 1 ? 2 : st.player_mode[p];
    copy(b.pad_id[p], pad_name(st.player_device[p], kind));
  }
  b.skip_launcher = st.skip_launcher_setting;
  b.aspect = aspect_preset(g_video_aspect_num, g_video_aspect_den);
  b.window_width = rec.window_width;
  int renderer = g_video_renderer;
  // A renderer that can't be offered falls back to OpenGL: a stored 2 without Vulkan exceeds the
  // highest value of 1 and becomes 1.
  if (renderer < 0 || renderer > highest_renderer(st)) renderer = 1;
  // Software is kept only when the caller says that the settings chose it; otherwise OpenGL is
  // preselected.
  if (renderer == 0 && !renderer_from_settings) renderer = 1;
  b.renderer = renderer;
  b.supersampling = g_video_scale;
  b.antialiasing = g_video_aa;
  b.texture_filter = g_video_texfilter;
  b.screen_kind = g_video_screen;
  b.frame_interp = g_frame_interpolation;
  b.interp_fps = g_frame_interpolation_fps;
  b.spu_hq = g_audio_spu_hq;
  b.skip_fmv = g_auto_skip_fmv;
  b.turbo_loads = g_turbo_loads_enabled;
  // The block holds a position in the language list, not a code. It matches the label order that
  // fill_host builds from the same list.
  for (size_t i = 0; i < st.languages.size(); ++i)
    if (st.languages[i].code == st.language) {
      b.language = static_cast<int32_t>(i);
      break;
    }
  // saved_record doesn't fill in the BIOS path, so it must be put on the record separately to
  // appear here.
  copy(b.bios_path, rec.has_bios_path ? rec.bios_path.string() : std::string());
  for (int i = 0; i < 2; ++i) {
    copy(b.memcard_path[i], card_path_text(st, i));
    b.memcard_enabled[i] = st.card_enabled[i];
  }
  copy(b.player_name, st.netplay_name);
  b.geometry_correction = g_video_geometry_correction;
  b.perspective_texturing = g_video_perspective_texturing;
  b.multitap = st.multitap;
  b.multitap_analog = st.multitap_analog;
  // A code that valid_hotkey_pad doesn't accept is replaced by the default given as its second
  // argument.
  b.assist_pad_binds[0] = valid_hotkey_pad(g_hotkey_pad_rewind, 1272);
  b.assist_pad_binds[1] = valid_hotkey_pad(g_hotkey_pad_save_state_menu, 2040);
  // Zero and negative values are replaced, so the launcher starts from a depth of 50 and an
  // interval of 15.
  b.rewind_depth = g_rewind_depth > 0 ? g_rewind_depth : 50;
  b.rewind_interval = g_rewind_interval > 0 ? g_rewind_interval : 15;
}

void fill_host(const StartupState &st, HostTexts &t, VorlinLauncherCHost *out) {
  VorlinLauncherCHost &h = *out;
  std::memset(&h, 0, sizeof h);
  // Null when no game is configured; the title and subtitle are then null and the player count is
  // 1.
  const VantrelixV4::GameConfig *g = st.game ? &*st.game : nullptr;
  t.name = g ? g->name : std::string();
  t.region = g ? region_label(*g) : std::string();
  const std::filesystem::path exe = exe_dir_from_argv(st.argv0());
  t.config_ini = (exe / "config.ini").string();
  t.keybinds = (exe / "keybinds.ini").string();
  // The pointers are taken after the texts have their final values, since assigning to a string
  // can move its characters.
  h.title = t.name.empty() ? nullptr : t.name.c_str();
  h.subtitle = t.region.empty() ? nullptr : t.region.c_str();
  h.player_count = g ? g->players : 1;
  h.platform_name = "PLAYSTATION";
  h.platform_code = "psx";
  h.config_ini_path = t.config_ini.c_str();
  h.keybinds_path = t.keybinds.c_str();
  const bool lock_mode = g && g->runtime.lock_mode;
  h.pad_type_select = 1;
  // A game that locks the pad mode rules out the analog choice.
  h.analog_allowed = lock_mode ? 0 : 1;
  h.analog_mode = st.game_player_mode[0];
  h.hide_controller_panel = g && g->runtime.lock_device;
  h.aspect_flags = h.window_size_offered = h.renderer_offered = h.supersampling_offered = 1;
  h.antialiasing_offered = h.texture_filter_offered = 1;
  h.screen_kind_offered = 1;
  h.bios_select_offered = psx_bios_has_selectable();
  h.deadzone_steps = 1;
  h.media_noun = "Disc";
  // Cleared first, so that filling the same HostTexts twice doesn't list the languages twice.
  t.language_labels.clear();
  for (const auto &l : st.languages) t.language_labels.push_back(l.label.c_str());
  // Taken after the loop, because push_back can reallocate the array and leave an earlier pointer
  // dangling.
  h.language_labels = t.language_labels.empty() ? nullptr : t.language_labels.data();
  h.language_count = static_cast<int32_t>(t.language_labels.size());
  h.disc_verify = zq_disc_verify;
  h.memcard_inspect = zq_memcard_inspect;
  h.renderer_labels = kPsxRendererLabels;
  h.renderer_count = st.offer_vulkan ? 3 : 2;
  h.bios_verify = zq_bios_verify;
  // The conversion is offered only when the search from the program's directory finds its script;
  // otherwise the action and its texts stay null.
  if (!find_upward(exe, "tools/prepare_disc.py").empty()) {
    h.prepare_disc = prepare_disc_job;
    h.setup_action_label = "Convert 2448-byte dump\xE2\x80\xA6";
    h.setup_action_help = "If you have a 2448-byte/sector Ruvk ISO dump, convert it to a "
                          "MODE2/2352 .bin/.cue under ruvk/ (same as tools/prepare_disc.py).";
  }
  h.mods = VantrelixV4::mod_runtime_launcher_provider();
  h.perspective_offered = h.rewind_offered = h.vsync_offered = 1;
  h.shortcuts_offered = 1;
  h.shortcut_labels = kPsxHostShortcutLabels;
  h.shortcut_count = 2;
  h.assist_offered = 1;
  h.unkept_text = st.unkept.empty() ? nullptr : st.unkept.c_str();
}

} // namespace handoff
