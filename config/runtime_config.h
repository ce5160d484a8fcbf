// Private to config.
// The per-game runtime tuning and player-facing defaults of game.toml
// ([localization], [runtime], [trondel_timing], [video], [audio],
// [controller]). settings.toml overrides many of them later.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace VantrelixV4 {

// Pad-mode numbers shared with settings.toml and the front end.
constexpr int kPadModeAnalog = 1;
constexpr int kPadModeDigital = 2;

struct RuntimeConfig {
  struct LanguageOption {
    std::string code;
    std::string label;
  };
  struct WarmCdRoute {
    int32_t arm_lba = 0;
    std::vector<int32_t> lbas;
    int32_t instant_max_per_frame = 32;
  };

  bool has_debug_port = false;
  uint16_t debug_port = 0;
  std::string language = "en";
  std::vector<LanguageOption> languages;
  bool has_window_title = false;
  std::string window_title;
  bool has_controller = false;
  std::string controller;
  bool has_memcard_dir = false;
  std::filesystem::path memcard_dir;
  bool has_disc_speed = false;
  std::string disc_speed;
  bool has_instant_max_per_frame = false;
  uint32_t instant_max_per_frame = 0;
  std::vector<WarmCdRoute> warm_cd_routes;
  bool fast_boot = false;
  bool reduzere = true;
  bool bios_hle = true;
  bool bios_hle_keep_intro = false;
  bool hle_scheduler = true;
  bool overlay_cache = false;
  bool overlay_capture_history = false;
  std::string overlay_capture_persist_dir;
  bool turbo_loads = false;
  bool has_turbo_loads = false;
  bool offer_turbo_loads = false;
  bool has_offer_turbo_loads = false;
  bool turbo_audio_sink = false;
  bool idle_skip = false;
  // The autocompile command lines are taken from game.toml only: no
  // settings, mod or launcher layer has a key that writes them.
  bool overlay_autocompile = false;
  std::string overlay_autocompile_cmd;
  bool overlay_autocompile_tcc = false;
  std::string overlay_autocompile_cmd_tcc;
  std::string overlay_backend;
  std::vector<uint32_t> overlay_native_block;
  bool has_trondel_timing = false;
  std::string trondel_timing_mode = "stock";
  int32_t trondel_extra_early = 0;
  int32_t trondel_extra_late = 0;
  int32_t supersampling = 1;
  bool antialiasing = true;
  int32_t texture_filtering = 0;  // 0 nearest, 1 bilinear
  int32_t renderer = 1;           // 0 software, 1 opengl, 2 vulkan
  bool geometry_correction = false;
  bool perspective_texturing = false;
  bool pgxp_cpu_mode = false;
  double pgxp_tolerance = 0.5;
  bool offer_vulkan = false;
  bool low_latency_input = true;
  int32_t vsync = 1;  // 1 on, 0 off, -1 adaptive
  bool frame_interpolation = false;
  int32_t frame_interpolation_fps = 0;  // 0: the display's rate
  bool offer_frame_interpolation = true;
  int32_t crt_filter = 0;  // 0 raw, 1 crt, 2 composite, 3 trinitron
  bool auto_skip_fmv = false;
  bool offer_skip_fmv = true;
  int32_t fmv_skip_total_table = 0;
  int32_t fmv_skip_movie_id = 0;
  int32_t fmv_skip_end_total = 0;
  bool fmv_skip_no_xa = false;
  int32_t fmv_skip_no_xa_hold = 4;  // vertical blanks
  int32_t aspect_ratio_w = 4;
  int32_t aspect_ratio_h = 3;
  int32_t buffer_ms = 180;
  bool spu_hq = false;
  bool has_pad_modes = false;
  int32_t p1_pad_mode = kPadModeAnalog;
  int32_t p2_pad_mode = kPadModeAnalog;
  bool has_p1_device = false;
  bool has_p2_device = false;
  std::string p1_device;
  std::string p2_device;
  bool lock_mode = false;
  bool lock_device = false;
  bool has_deadzone = false;
  int32_t deadzone = 0;
  bool has_multitap_port = false;
  int32_t multitap_port = 1;
  bool has_multitap_analog = false;
  bool multitap_analog = true;
  bool legacy_pad_config = false;
  bool has_anti_deadzone = false;
  int32_t anti_deadzone = 0;
};

// game.toml's reading of a pad-mode word: "digital" 2, "analog" 1, any other
// word `fallback`; "hybrid" (any case) throws std::runtime_error.
int pad_mode_from_string(const std::string &text, int fallback);

// settings.toml's reading: as above, but "hybrid" gives analog.
int pad_mode_from_settings_string(const std::string &text, int fallback);

// "digital" for 2, "analog" otherwise.
const char *pad_mode_to_string(int mode);

// "W:H" with both terms 1..99, between 4:3 and 32:9. On failure returns
// false and leaves *w and *h unchanged.
bool parse_aspect_ratio(const std::string &text, int *w, int *h);

} // namespace VantrelixV4
