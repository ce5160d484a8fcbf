// settings.toml: the player's saved choices over game.toml's defaults.
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/launcher/launcher_warning.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup_steps.h"

namespace fs = std::filesystem;
using VantrelixV4::UserSettings;

static const char kSettingsIgnored[] = "Settings file ignored";

// A settings.toml that does not parse is kept aside for the player to mend
// rather than overwritten by the next save.
static void report_broken_settings(const fs::path &path) {
  // An empty result means the file could not be moved aside, and the message then names the
  // original path instead of the new one.
  const fs::path bad = VantrelixV4::set_aside_broken_settings(path);
  std::string text =
      "settings.toml has a TOML syntax error, so ALL settings in it were ignored this run "
      "(renderer, BIOS/disc paths, everything).\n\n";
  text += bad.empty() ? "The broken file was left at:\n" + path.string()
                      : "The broken file was preserved as:\n" + bad.string();
  text += "\n\nFix the syntax error and rename the file back to settings.toml; until then every "
          "setting takes its default.";
  launcher_warning(kSettingsIgnored, text.c_str());
}

// A folder or a pipe in its place is no TOML at all, and a file of many
// megabytes is none the player wrote: it is named for what it is, and left
// where it is.
static void report_unusable_settings(const fs::path &path, const std::string &problem) {
  // `problem` continues the sentence begun by the path, so it has to be a phrase that reads on
  // from it and into the comma.
  const std::string text = path.string() + " " + problem +
                           ", so no settings were read from it this run; every setting takes its "
                           "default. It was left as it is.";
  launcher_warning(kSettingsIgnored, text.c_str());
}

// Keys this program does not read (a typing slip, an older program's) do
// nothing, and the next save drops them: one line says which.
static void report_unknown_keys(const fs::path &path, const std::vector<std::string> &keys) {
  // Caps the line at eight names: eleven unknown keys print eight of them and "and 3 more".
  constexpr size_t kNamed = 8;
  if (keys.empty()) return;
  std::string names;
  for (size_t i = 0; i < keys.size() && i < kNamed; ++i) names += (i ? ", " : "") + keys[i];
  if (keys.size() > kNamed) names += " and " + std::to_string(keys.size() - kNamed) + " more";
  std::fprintf(stderr, "vantrelix: %s: unknown settings ignored (the next save drops them): %s\n",
               path.string().c_str(), names.c_str());
}

void startup_load_user_settings(StartupState &st, const fs::path &path,
                                const StartupReceivers &r) {
  // Stored before loading, so the path is known even when the file turns out to be unusable.
  g_lnch_settings_path = path.string();
  const UserSettings settings = VantrelixV4::load_user_settings(path);
  // Both early returns skip the hand-out entirely, so the values of the earlier layers stand as
  // they are. Unknown keys, by contrast, are only reported and the rest of the file still applies.
  if (!settings.unusable.empty()) {
    report_unusable_settings(path, settings.unusable);
    return;
  }
  if (settings.parse_error) {
    report_broken_settings(path);
    return;
  }
  report_unknown_keys(path, settings.unknown_keys);
  startup_handout_settings(st, settings, r);
}

int startup_validated_pad_hotkey(int v, int fallback) {
  // Negative numbers, 27 to 99 and 112 to 1000 are refused: 50 gives the fallback, while 1001 and
  // 0 are kept. The fallback itself is not checked.
  const bool keep = v == 0 || (v >= 1 && v <= 26) || (v >= 100 && v <= 111) || v > 1000;
  return keep ? v : fallback;
}

static void handout_renderer(const StartupState &st, int renderer) {
  // A saved choice of Vulkan falls back to OpenGL (1) when the game does not offer it; other
  // values pass through unchanged. offer_vulkan must therefore be final before the settings are
  // handed out.
  if (renderer == 2 && !st.offer_vulkan) {
    g_video_renderer = 1;
    std::printf("vantrelix: settings requested Vulkan, but this game does not offer Vulkan; "
                "using OpenGL.\n");
    return;
  }
  g_video_renderer = renderer;
}

static void handout_players(StartupState &st, const UserSettings &s) {
  for (int p = 0; p < 2; ++p) {
    if (s.has_pad_device[p]) st.player_device[p] = s.pad_device[p];
    if (s.has_pad_deadzone[p]) st.player_deadzone[p] = s.pad_deadzone[p];
  }
  // Player 2's mode waits for the controller-lock decision.
  if (s.has_pad_mode[0]) st.player_mode[0] = s.pad_mode[0];
  if (s.has_pad_mode[1]) st.settings_player2_mode = s.pad_mode[1];
  // Kept apart from game.toml's further_deadzone, with its own flag, so both values survive and a
  // saved value equal to the default can still be told from an absent one.
  if (s.has_deadzone) {
    st.settings_has_further_deadzone = true;
    st.settings_further_deadzone = s.deadzone;
  }
}

// Each has_ flag tells an absent key from one set to false or 0: an absent key keeps the earlier
// layer's value, a present one replaces it. Game defaults must therefore be in place before this
// runs.
void startup_handout_settings(StartupState &st, const UserSettings &s, const StartupReceivers &r) {
  if (s.has_skip_launcher) st.skip_launcher_setting = s.skip_launcher;
  if (s.has_renderer) handout_renderer(st, s.renderer);
  // An empty name counts as absent, so it cannot wipe out one set earlier. The lobby address below
  // follows the same rule.
  if (s.has_player_name && !s.player_name.empty()) st.netplay_name = s.player_name;
  if (s.has_lobby_url && !s.lobby_url.empty()) g_lnch_lobby_url = s.lobby_url;
  if (s.has_supersampling) g_video_scale = s.supersampling;
  if (s.has_window_width) g_video_win_w = s.window_width;
  if (s.has_antialiasing) g_video_aa = s.antialiasing;
  if (s.has_texture_filtering) g_video_texfilter = s.texture_filtering;
  if (s.has_geometry_correction) g_video_geometry_correction = s.geometry_correction;
  if (s.has_perspective_texturing) g_video_perspective_texturing = s.perspective_texturing;
  if (s.has_crt_filter) g_video_screen = s.crt_filter;
  // Stored here all the same, although startup_mod_owned_clamps later reports a nonzero value and
  // clears it.
  if (s.has_auto_skip_fmv) g_auto_skip_fmv = s.auto_skip_fmv;
  // The value is never stored, and a stale key set to false passes without a message.
  if (s.has_turbo_loads && s.turbo_loads)
    std::printf("vantrelix: settings.toml [video] turbo_loads = true is DEPRECATED and ignored; "
                "enable the \"Fast Loading (host pacing)\" mod instead. The stale key is dropped "
                "on the next settings save.\n");
  if (s.has_fast_boot) st.fast_boot = s.fast_boot;
  if (s.has_bios_hle) st.bios_hle = s.bios_hle;
  if (s.has_fullscreen) g_fullscreen = s.fullscreen;
  // Width and height share one flag, so a ratio is never mixed from two layers.
  if (s.has_aspect_ratio) {
    g_video_aspect_num = s.aspect_ratio_w;
    g_video_aspect_den = s.aspect_ratio_h;
  }
  if (s.has_frequency) g_audio_freq = s.frequency;
  if (s.has_spu_hq) g_audio_spu_hq = s.spu_hq;
  if (s.has_volume) host_volume_set(s.volume);
  if (s.has_rewind_depth) g_rewind_depth = s.rewind_depth;
  if (s.has_rewind_interval) g_rewind_interval = s.rewind_interval;
  // A stored binding outside the accepted ranges is replaced by this action's own default, so 50
  // becomes 1272 here and 2040 for the save-state menu below.
  if (s.has_rewind_pad) g_hotkey_pad_rewind = startup_validated_pad_hotkey(s.rewind_pad, 1272);
  if (s.has_save_state_menu_pad)
    g_hotkey_pad_save_state_menu = startup_validated_pad_hotkey(s.save_state_menu_pad, 2040);
  // A BIOS named on the command line wins over the saved one, and an empty saved path is ignored.
  // Setting bios_given along with the path marks it as chosen rather than built in.
  if (s.has_bios_path && !st.bios_on_command_line && !s.bios_path.empty()) {
    st.bios_path = s.bios_path.string();
    st.bios_given = true;
  }
  // The command line's disc wins in the same way, and a saved path is normalised before it is
  // stored.
  if (s.has_disc_path && !s.disc_path.empty() && !st.cli_disc)
    st.disc_path = normalize_disc_path_for_launch(s.disc_path);
  // Needs no command-line test, because startup_apply_memcard_dir later replaces the folder and
  // empties both card paths when the option is given. An empty folder ends up as the executable's.
  if (s.has_memcard_dir) st.memcard_dir = s.memcard_dir;
  if (s.has_card1) st.card_path[0] = s.card1;
  if (s.has_card2) st.card_path[1] = s.card2;
  if (s.has_enable1) st.card_enabled[0] = s.enable1;
  if (s.has_enable2) st.card_enabled[1] = s.enable2;
  handout_players(st, s);
  if (s.has_multitap) st.multitap = s.multitap;
  // State and SIO service are updated together so that they agree; the controller lock may still
  // turn both off.
  if (s.has_multitap_analog) {
    st.multitap_analog = s.multitap_analog;
    r.sio_multitap_analog(s.multitap_analog);
  }
  if (s.has_language) st.language = s.language;
  if (s.has_low_latency_input) g_low_latency_input = s.low_latency_input;
  if (s.has_vsync) g_video_vsync = s.vsync;
  // Both interpolation values are provisional: the mod-owned clamps clear them, and only then can
  // the environment set them again.
  if (s.has_frame_interpolation) g_frame_interpolation = s.frame_interpolation;
  if (s.has_frame_interpolation_fps) g_frame_interpolation_fps = s.frame_interpolation_fps;
}
