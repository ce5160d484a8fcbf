// Public header of config.
// settings.toml: the player's own choices, a sparse override of game.toml.
// Every value has a presence flag; the reader sets it only for a key that was
// present and acceptable, the writer writes only the values whose flag is set.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace VantrelixV4 {

constexpr int kSettingsPlayers = 5;

struct UserSettings {
  template <class T>
  using PerPlayer = std::array<T, kSettingsPlayers>;

  bool parse_error = false; // the file exists but could not be read or parsed
  // Beside parse_error when the file was not even read: what is in its
  // place ("is a folder, not a file", ...) or "is larger than 1 MiB".
  std::string unusable;
  // Keys and groups the reader does not know ("[video] foo", "[bar]"):
  // they do nothing, and the next save drops them.
  std::vector<std::string> unknown_keys;

  bool has_renderer = false;
  int32_t renderer = 1; // 0 software, 1 opengl, 2 vulkan
  bool has_supersampling = false;
  int32_t supersampling = 1;
  bool has_window_width = false;
  int32_t window_width = 1280;
  bool has_antialiasing = false;
  bool antialiasing = true;
  bool has_texture_filtering = false;
  int32_t texture_filtering = 0; // 0 nearest, 1 bilinear
  bool has_geometry_correction = false;
  bool geometry_correction = false;
  bool has_perspective_texturing = false;
  bool perspective_texturing = false;
  bool has_crt_filter = false;
  int32_t crt_filter = 0; // 0 raw, 1 crt, 2 composite, 3 trinitron
  bool has_auto_skip_fmv = false;
  bool auto_skip_fmv = false;
  bool has_turbo_loads = false;
  bool turbo_loads = false; // deprecated: read so the host can warn, never written
  bool has_fast_boot = false;
  bool fast_boot = false;
  bool has_bios_hle = false;
  bool bios_hle = false;
  bool has_fullscreen = false;
  int32_t fullscreen = 0; // 0 windowed, 1 and 2 the two full-screen modes
  bool has_low_latency_input = false;
  bool low_latency_input = true;
  bool has_vsync = false;
  int32_t vsync = 1; // 1 on, 0 immediate, -1 adaptive
  bool has_frame_interpolation = false;
  bool frame_interpolation = false;
  bool has_frame_interpolation_fps = false;
  int32_t frame_interpolation_fps = 0; // 0: the display's rate
  bool has_skip_launcher = false;
  bool skip_launcher = false;
  bool has_player_name = false;
  std::string player_name;
  bool has_lobby_url = false;
  std::string lobby_url;
  bool has_aspect_ratio = false;
  int32_t aspect_ratio_w = 4;
  int32_t aspect_ratio_h = 3;
  bool has_adaptive_view = false;
  bool adaptive_view = false;
  bool has_rewind_depth = false;
  int32_t rewind_depth = 50;
  bool has_rewind_interval = false;
  int32_t rewind_interval = 15;
  bool has_rewind_pad = false;
  int32_t rewind_pad = 1272;
  bool has_save_state_menu_pad = false;
  int32_t save_state_menu_pad = 2040;
  bool has_spu_hq = false;
  bool spu_hq = false;
  bool has_frequency = false;
  int32_t frequency = 44100;
  bool has_volume = false;
  int32_t volume = 100; // per cent
  bool has_bios_path = false;
  std::filesystem::path bios_path;
  bool has_disc_path = false;
  std::filesystem::path disc_path;
  bool has_memcard_dir = false;
  std::filesystem::path memcard_dir;
  bool has_card1 = false;
  std::filesystem::path card1;
  bool has_card2 = false;
  std::filesystem::path card2;
  bool has_enable1 = false;
  bool enable1 = true;
  bool has_enable2 = false;
  bool enable2 = true;
  PerPlayer<bool> has_pad_device{};
  PerPlayer<std::string> pad_device{"keyboard", "none", "none", "none", "none"};
  PerPlayer<bool> has_pad_mode{};
  PerPlayer<int32_t> pad_mode{1, 1, 1, 1, 1}; // 1 analog, 2 digital
  PerPlayer<bool> has_pad_deadzone{};
  PerPlayer<int32_t> pad_deadzone{3277, 3277, 3277, 3277, 3277};
  bool has_deadzone = false;
  int32_t deadzone = 3277;
  bool has_multitap = false;
  bool multitap = true;
  bool has_multitap_analog = false;
  bool multitap_analog = true;
  bool has_language = false;
  std::string language = "en";
  bool has_trondel_timing_mode = false;
  std::string trondel_timing_mode = "stock";
  bool has_trondel_extra_early = false;
  int32_t trondel_extra_early = 0;
  bool has_trondel_extra_late = false;
  int32_t trondel_extra_late = 0;

  friend bool operator==(const UserSettings &, const UserSettings &) = default;
};

// The defaults, overridden by the keys of `path` that are present and
// acceptable. Never throws for a bad file: one that cannot be read or parsed
// gives the defaults with `parse_error` set; a bad key alone is skipped.
UserSettings load_user_settings(const std::filesystem::path &path);

// Replaces `path` with the values whose flags are set. False when the file
// could not be written, or when a text could not be stored (it is then left
// out and the rest is written).
bool save_user_settings(const std::filesystem::path &path, const UserSettings &settings);

// Keeps a settings file that failed to parse under its name plus ".bad",
// or ".bad.2", ".bad.3", ... when earlier ones are kept there, so neither
// the next save nor the next broken file loses the player's text. Returns
// the new path, empty when it failed (every name taken, or the move failed).
constexpr int kMaxBrokenSettings = 99;
std::filesystem::path set_aside_broken_settings(const std::filesystem::path &path);

} // namespace VantrelixV4
