// game.toml: the description of the translated game and its runtime tuning,
// read once at start-up into GameConfig.
#pragma once

#include "config/runtime_config.h"
#include "disc/image/netplay_disc_expect.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace VantrelixV4 {

// One instruction patch from [[didediiler.patch]]. read_patches lets an entry in only when its id
// is non-empty and unique, its address is a multiple of 4 inside the game text, and no earlier
// entry has the same physical address.
struct DidediilerPatch {
  std::string id;
  // Kept as the file spells it, segment bits included, so 0x80010000 and 0x00010000 stay different
  // values here although they name one site. Mask with 0x1FFFFFFF before comparing two of them.
  uint32_t address = 0;
  uint32_t expected = 0;
  uint32_t replacement = 0;
  std::string note;
};

struct WidescreenSignedBoundSite {
  uint32_t address = 0;
  uint32_t expected = 0;
};

struct WidescreenCullKeepSite {
  uint32_t address = 0;
  uint32_t expected = 0;
  int32_t result = 0;
};

struct WidescreenAngleSite {
  uint32_t address = 0;
  uint32_t expected = 0;
};

struct WidescreenAspectConeSite {
  uint32_t address = 0;
  uint32_t expected = 0;
  uint32_t cosine_threshold = 0;
  int32_t object_reg = 0;
  int32_t x_reg = 0;
  int32_t z_reg = 0;
  int32_t y_reg = 0;
  bool queue_guard = true;
};

struct WidescreenAspectCone {
  std::vector<WidescreenAspectConeSite> sites;
  uint32_t forward_addr = 0;
  uint32_t object_type_offset = 0;
  int32_t object_reg = 0;
  int32_t x_reg = 0;
  int32_t z_reg = 0;
  int32_t y_reg = 0;
  int32_t hysteresis_pixels = 0;
  int32_t queue_reserve = 0;
  std::array<uint32_t, 3> queue_count_addrs{};
  std::array<uint32_t, 3> queue_capacities{};
  std::array<uint32_t, 3> queue_type_masks{};
};

// The result of load_game_config. The initial values here are what remains when a reader returns
// early for an absent table. Some defaults, such as those of `strict` and `offer_vulkan`, are also
// written in the reader's opt_ call, so a change to one of them has to be made in both places.
struct GameConfig {
  // Absolute, unless the path could not be made so; then it is the path as the caller gave it.
  std::filesystem::path config_path;
  std::filesystem::path project_root;
  std::string name;
  std::string id;
  std::string region;
  int32_t players = 1;
  std::filesystem::path exe_path;
  // This and the next three come from [game] or else from the executable's header. If neither
  // gives a value, entry_pc falls back to load_address and stack_base to 0x801FFFF0, while
  // load_address and text_size have no fallback and stop the load.
  uint32_t load_address = 0;
  uint32_t entry_pc = 0;
  uint32_t text_size = 0;
  uint32_t stack_base = 0;
  // Filled from the `discs` array or, when that key is absent, from the single `disc`; empty when
  // neither is given.
  std::vector<std::filesystem::path> disc_paths;
  // Tells a file without disc_crc from one that gives 0.
  bool has_disc_crc = false;
  uint32_t disc_crc = 0;
  // Lower-cased on reading, so compare it with lower-case digits.
  std::string disc_sha1;
  NetplayDiscExpect netplay_disc;
  std::string local_viewport;
  // Empty, "16:9", "21:9" or "adaptive". A value here without a local_viewport stops the load.
  std::string local_viewport_aspect;
  std::filesystem::path seeds_path;
  std::filesystem::path bios_thunks_path;
  std::filesystem::path bios_config_path;
  std::filesystem::path out_dir;
  bool strict = true;
  // read_didediiler_first accepts just this value and "reachable".
  std::string discovery = "whole-image";
  std::string out_stem;
  std::vector<DidediilerPatch> patches;
  RuntimeConfig runtime;
  std::vector<uint32_t> sprite_tag_funcs;
  uint32_t sprite_anchor_addr = 0;
  bool hud_sprt_squash = false;
  bool auto_ui_squash = false;
  std::vector<uint32_t> data_shard_funcs;
  std::vector<uint32_t> mod_function_entry_funcs;
  std::vector<uint32_t> hot_funcs;
  bool load_charge_batch = false;
  // When load_charge_batch is on and the file names no functions, this becomes a copy of
  // hot_funcs.
  std::vector<uint32_t> load_charge_batch_funcs;
  // The function and the four addresses below are set together or all stay 0.
  uint32_t vsync_query_func = 0;
  uint32_t vsync_query_counter_addr = 0;
  uint32_t vsync_query_gpustat_ptr_addr = 0;
  uint32_t vsync_query_timer1_ptr_addr = 0;
  uint32_t vsync_query_timer1_cache_addr = 0;
  std::vector<uint32_t> vsync_query_event_horizon_sites;
  std::vector<uint32_t> vsync_query_event_horizon_extra_sites;
  bool vsync_query_event_horizon_any = false;
  std::vector<uint32_t> cull_bias_sites;
  std::vector<uint32_t> cull_range_sites;
  std::vector<uint32_t> cull_a1_sites;
  std::vector<uint32_t> cull_screen_x_sites;
  std::vector<uint32_t> cull_slti_sites;
  std::vector<uint32_t> cull_slti_lower_sites;
  std::vector<uint32_t> cull_bltz_sites;
  std::vector<uint32_t> cull_negsub_sites;
  std::vector<uint32_t> cull_vxrange_sites;
  std::vector<uint32_t> cull_depth_sites;
  std::vector<uint32_t> cull_plane_nx_sites;
  std::vector<uint32_t> cull_xclip_load_sites;
  std::vector<uint32_t> cull_nclip_keep_sites;
  std::vector<uint32_t> cull_branch_keep_sites;
  std::vector<WidescreenCullKeepSite> cull_keep_sites;
  std::vector<WidescreenAngleSite> cull_angle_sites;
  WidescreenAspectCone aspect_cone;
  int32_t cull_guard_pixels = 0;
  int32_t cull_activation_guard_pixels = 0;
  std::vector<uint32_t> screen_w_imms{0x140, 0x141};
  std::vector<uint32_t> screen_h_imms{0xE0, 0xF1};
  std::vector<uint32_t> backdrop_x_sites;
  std::vector<uint32_t> backdrop_unsquash_funcs;
  std::vector<uint32_t> dome_call_sites;
  bool auto_screen_x = false;
  bool auto_backdrop = false;
  bool full_2d = false;
  bool gte_game_mode = false;
  bool precise_nclip = false;
  uint32_t gameplay_state_addr = 0;
  std::vector<uint32_t> gameplay_state_values;
  bool native_wide = true;
  bool nw_hud_corners = false;
  uint32_t nw_left_hud_packet_lo = 0;
  uint32_t nw_left_hud_packet_hi = 0;
  bool nw_backdrop = false;
  bool clear_reveal = false;
  bool nw_flat_backdrop = false;
  bool nw_phase_backdrop = false;
  bool nw_textured_edges = false;
  int32_t nw_textured_edge_scale = 0;
  bool nw_full_mirror = false;
  std::vector<WidescreenSignedBoundSite> signed_x_bound_sites;
  bool offer_widescreen = true;
  bool offer_vulkan = false;
  bool adaptive_view = false;
  bool offer_ultrawide = false;
  uint32_t bg2d_count_site = 0;
  uint32_t bg2d_startcol_site = 0;
  uint32_t bg2d_startx_site = 0;
  uint32_t bg2d_stream_left_site = 0;
  uint32_t bg2d_stream_right_site = 0;
  uint32_t bg2d_bufbase_site = 0;
  uint32_t bg2d_cap_site = 0;
  uint32_t bg2d_layer_base = 0x800971F8;
  uint32_t bg2d_ring_base = 0x800A21B8;
  uint32_t bg2d_map_size_addr = 0x800CD338;
  uint32_t bg2d_layer_stride_addr = 0x8008EC10;
  uint32_t bg2d_ring_cols = 64;
  uint32_t bg2d_layer_count = 3;
  uint32_t bg2d_layer_struct_stride = 84;
  uint32_t bg2d_init_func = 0;
  uint32_t bg2d_packet_cap = 1000;
};

// Reads and validates the game.toml at `path`. The first problem throws:
// std::runtime_error with a message naming the file (and for TOML syntax
// errors the line), or the TOML library's own error for a missing required
// key or a wrong type. Nothing partial is returned.
GameConfig load_game_config(const std::filesystem::path &path);

} // namespace VantrelixV4
