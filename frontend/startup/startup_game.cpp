// game.toml: which file, its loading, and the hand-out of its values to
// their owners in a fixed order.
#include <cstdio>
#include <cstdlib>

#include "config/codegen_hash.h"
#include "config/config.h"
#include "frontend/host_env/host_env.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup_steps.h"
#include "core/cpu/cpu.h"
#include "core/cpu/idle_skip.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/verbose/verbose.h"

namespace fs = std::filesystem;
using VantrelixV4::GameConfig;
using VantrelixV4::RuntimeConfig;

void startup_find_game_config(StartupState &st) {
  if (st.cli_game) {
    fs::path chosen = *st.cli_game;
    if (!runtime_path_is_absolute(*st.cli_game)) {
      fs::path found = resolve_existing_runtime_path(st.cli_game->c_str(), st.argv0());
      if (!found.empty()) chosen = found;
    }
    st.game_config_path = chosen;
  } else {
    fs::path found = resolve_existing_runtime_path("game.toml", st.argv0());
    if (!found.empty()) st.game_config_path = found;
  }
  if (st.game_config_path) {
    st.game_config_path_text = st.game_config_path->string();
    g_active_config_path = st.game_config_path_text.c_str();
  } else {
    g_active_config_path = nullptr;
  }
}

bool startup_load_game_config(StartupState &st, const StartupReceivers &r) {
  if (!st.game_config_path) return true;
  try {
    st.game = VantrelixV4::load_game_config(*st.game_config_path);
  } catch (const std::exception &e) {
    std::fprintf(stderr, "vantrelix: failed to load %s%s: %s\n", st.cli_game ? "--game " : "",
                 st.game_config_path_text.c_str(), e.what());
    return false;
  }
  startup_handout_game(st, *st.game, r);
  return true;
}

namespace {

template <class T> int count_of(const std::vector<T> &v) { return (int)v.size(); }

void deprecated_turbo_keys(const RuntimeConfig &rt) {
  if (!rt.has_turbo_loads && !rt.has_offer_turbo_loads) return;
  std::printf("vantrelix: game.toml [runtime] %s%s%s is DEPRECATED and ignored; load acceleration "
              "is off unless the player enables the \"Fast Loading (host pacing)\" mod. Remove "
              "the key from game.toml.\n",
              rt.has_turbo_loads ? "turbo_loads" : "",
              rt.has_turbo_loads && rt.has_offer_turbo_loads ? " / " : "",
              rt.has_offer_turbo_loads ? "offer_turbo_loads" : "");
}

void idle_skip(const RuntimeConfig &rt) {
  const char *env = host_env(HOST_ENV_IDLE_SKIP);
  g_idle_skip_enabled = env ? env[0] == '1' : rt.idle_skip;
  plat_verbose("vantrelix: idle_skip %s%s\n", g_idle_skip_enabled ? "enabled" : "disabled",
               env ? " (environment override)" : "");
}

void overlay_region_floor(const GameConfig &g) {
  const u32 text_end = (g.load_address + g.text_size) & 0x1FFFFFFFu;
  if (text_end >= 0x10001u) g_overlay_region_floor = text_end;
  const char *env = host_env(HOST_ENV_OVERLAY_REGION_FLOOR);
  if (env && env[0]) {
    const u32 floor = (u32)(std::strtoul(env, nullptr, 0) & 0x1FFFFFFFul);
    if (floor >= 0x10000u) g_overlay_region_floor = floor;
  }
  plat_verbose("vantrelix: overlay_region_floor = 0x%05X (game text end)\n", g_overlay_region_floor);
}

OverlayCacheInputs overlay_cache_inputs(const GameConfig &g) {
  const RuntimeConfig &rt = g.runtime;
  OverlayCacheInputs in;
  in.project_root = g.project_root;
  in.native_block = rt.overlay_native_block;
  in.config_hash = VantrelixV4::overlay_codegen_config_hash(g);
  in.backend = rt.overlay_backend;
  in.has_autocompile_cmd = !rt.overlay_autocompile_cmd.empty();
  in.autocompile_cmd = rt.overlay_autocompile_cmd;
  in.has_autocompile_cmd_tcc = !rt.overlay_autocompile_cmd_tcc.empty();
  in.autocompile_cmd_tcc = rt.overlay_autocompile_cmd_tcc;
  in.capture_history = rt.overlay_capture_history;
  in.capture_persist_dir = rt.overlay_capture_persist_dir;
  return in;
}

int viewport_aspect_code(const std::string &text) {
  if (text == "adaptive") return 3;
  if (text == "16:9") return 1;
  if (text == "21:9") return 2;
  return 0;
}

void handout_video(const RuntimeConfig &rt) {
  g_video_scale = rt.supersampling;
  g_video_aa = rt.antialiasing;
  g_video_texfilter = rt.texture_filtering == 1;
  g_video_geometry_correction = rt.geometry_correction;
  g_video_perspective_texturing = rt.perspective_texturing;
  g_video_pgxp_cpu_mode = rt.pgxp_cpu_mode;
  g_video_pgxp_tolerance = (float)rt.pgxp_tolerance;
  g_video_renderer = rt.renderer;
  g_video_screen = rt.crt_filter;
  g_video_aspect_num = rt.aspect_ratio_w;
  g_video_aspect_den = rt.aspect_ratio_h;
  g_low_latency_input = rt.low_latency_input;
  g_video_vsync = rt.vsync;
  g_frame_interpolation = rt.frame_interpolation;
  g_frame_interpolation_fps = rt.frame_interpolation_fps;
  g_fmv_skip_total_table = rt.fmv_skip_total_table;
  g_fmv_skip_movie_id = rt.fmv_skip_movie_id;
  if (rt.fmv_skip_end_total != 0) g_fmv_skip_end_total = rt.fmv_skip_end_total;
  g_fmv_skip_no_xa = rt.fmv_skip_no_xa;
  g_fmv_skip_no_xa_hold = rt.fmv_skip_no_xa_hold;
}

void handout_aspect_cone(const VantrelixV4::WidescreenAspectCone &c, const StartupReceivers &r) {
  std::vector<u32> addrs, insns, thresholds;
  std::vector<s32> obj, x, z, y;
  std::vector<u8> guards;
  for (const VantrelixV4::WidescreenAspectConeSite &s : c.sites) {
    addrs.push_back(s.address);
    insns.push_back(s.expected);
    thresholds.push_back(s.cosine_threshold);
    obj.push_back(s.object_reg);
    x.push_back(s.x_reg);
    z.push_back(s.z_reg);
    y.push_back(s.y_reg);
    guards.push_back(s.queue_guard);
  }
  GpuWsAspectCone cone = {};
  cone.addrs = addrs.data();
  cone.insns = insns.data();
  cone.cos_thresholds = thresholds.data();
  cone.object_regs = obj.data();
  cone.x_regs = x.data();
  cone.z_regs = z.data();
  cone.y_regs = y.data();
  cone.queue_guards = guards.data();
  cone.count = count_of(c.sites);
  cone.object_type_offset = c.object_type_offset;
  cone.forward_addr = c.forward_addr;
  cone.object_reg = c.object_reg;
  cone.x_reg = c.x_reg;
  cone.z_reg = c.z_reg;
  cone.y_reg = c.y_reg;
  cone.hysteresis_pixels = c.hysteresis_pixels;
  cone.queue_reserve = c.queue_reserve;
  cone.queue_count_addrs = c.queue_count_addrs.data();
  cone.queue_capacities = c.queue_capacities.data();
  cone.queue_type_masks = c.queue_type_masks.data();
  r.ws_aspect_cone(&cone);
}

void handout_widescreen(StartupState &st, const GameConfig &g, const StartupReceivers &r) {
  g_ws_anchor_addr = g.sprite_anchor_addr;
  g_ws_hud_sprt = g.hud_sprt_squash;
  r.ws_auto_ui_squash(g.auto_ui_squash);
  r.ws_full_2d(g.full_2d);
  r.ws_bg2d_configure(g.bg2d_layer_base, g.bg2d_ring_base, g.bg2d_map_size_addr,
                      g.bg2d_layer_stride_addr, g.bg2d_ring_cols, g.bg2d_layer_count,
                      g.bg2d_layer_struct_stride, g.bg2d_packet_cap);
  r.ws_gte_game_mode(g.gte_game_mode);
  r.ws_precise_nclip(g.precise_nclip);
  r.ws_gameplay_state_gate(g.gameplay_state_addr, g.gameplay_state_values.data(),
                           count_of(g.gameplay_state_values));
  g_ws_native_wide = g.native_wide;
  r.ws_nw_hud_corners(g.nw_hud_corners);
  r.ws_nw_left_hud_packet_range(g.nw_left_hud_packet_lo, g.nw_left_hud_packet_hi);
  r.ws_nw_backdrop(g.nw_backdrop);
  r.ws_nw_flat_backdrop(g.nw_flat_backdrop);
  r.ws_nw_phase_backdrop(g.nw_phase_backdrop);
  r.ws_nw_textured_edges(g.nw_textured_edges, g.nw_textured_edge_scale);
  r.gl_wide_fast(!g.nw_full_mirror);
  {
    std::vector<u32> addrs, expected;
    for (const auto &s : g.signed_x_bound_sites) {
      addrs.push_back(s.address);
      expected.push_back(s.expected);
    }
    r.ws_signed_x_bound_sites(addrs.data(), expected.data(), count_of(addrs));
  }
  r.ws_clear_reveal(g.clear_reveal);
  r.ws_cull_guard_pixels(g.cull_guard_pixels);
  r.ws_activation_guard_pixels(g.cull_activation_guard_pixels);
  r.ws_explicit_cull_sites(g.cull_bias_sites.data(), count_of(g.cull_bias_sites),
                           g.cull_slti_sites.data(), count_of(g.cull_slti_sites),
                           g.cull_range_sites.data(), count_of(g.cull_range_sites));
  r.ws_slti_lower_cull_sites(g.cull_slti_lower_sites.data(), count_of(g.cull_slti_lower_sites));
  r.ws_negsub_cull_sites(g.cull_negsub_sites.data(), count_of(g.cull_negsub_sites));
  r.ws_vxrange_cull_sites(g.cull_vxrange_sites.data(), count_of(g.cull_vxrange_sites));
  r.ws_depth_cull_sites(g.cull_depth_sites.data(), count_of(g.cull_depth_sites));
  r.ws_plane_nx_sites(g.cull_plane_nx_sites.data(), count_of(g.cull_plane_nx_sites));
  r.ws_xclip_load_sites(g.cull_xclip_load_sites.data(), count_of(g.cull_xclip_load_sites));
  {
    std::vector<u32> addrs, expected;
    std::vector<s32> results;
    for (const auto &s : g.cull_keep_sites) {
      addrs.push_back(s.address);
      expected.push_back(s.expected);
      results.push_back(s.result);
    }
    r.ws_cull_keep_sites(addrs.data(), expected.data(), results.data(), count_of(addrs));
  }
  {
    std::vector<u32> addrs, expected;
    for (const auto &s : g.cull_angle_sites) {
      addrs.push_back(s.address);
      expected.push_back(s.expected);
    }
    r.ws_angle_sites(addrs.data(), expected.data(), count_of(addrs));
  }
  handout_aspect_cone(g.aspect_cone, r);
  r.gte_dome_sites(g.dome_call_sites.data(), count_of(g.dome_call_sites));
  r.ws_auto_hooks(g.auto_screen_x, g.auto_backdrop);
  if (!g.screen_w_imms.empty() || !g.screen_h_imms.empty())
    r.ws_cull_imms(g.screen_w_imms.data(), count_of(g.screen_w_imms), g.screen_h_imms.data(),
                   count_of(g.screen_h_imms));
  st.offer_vulkan = g.offer_vulkan;
  if (!g.backdrop_x_sites.empty())
    r.ws_backdrop_sites(g.backdrop_x_sites.data(), count_of(g.backdrop_x_sites));
}

void handout_controller(StartupState &st, const RuntimeConfig &rt, const StartupReceivers &r) {
  if (rt.has_pad_modes) {
    st.player_mode[0] = st.game_player_mode[0] = rt.p1_pad_mode;
    st.player_mode[1] = st.game_player_mode[1] = rt.p2_pad_mode;
  }
  if (rt.has_p1_device) st.player_device[0] = rt.p1_device;
  if (rt.has_p2_device) st.player_device[1] = rt.p2_device;
  st.further_deadzone = -1;
  if (rt.has_deadzone) {
    st.player_deadzone[0] = st.player_deadzone[1] = rt.deadzone;
    st.further_deadzone = rt.deadzone;
  }
  if (rt.has_anti_deadzone) controller_anti_deadzone = rt.anti_deadzone;
  if (rt.has_multitap_port) r.sio_multitap_port(rt.multitap_port == 2);
  if (rt.has_multitap_analog) {
    st.multitap_analog = rt.multitap_analog;
    r.sio_multitap_analog(rt.multitap_analog);
  }
  r.sio_legacy_cfg(rt.legacy_pad_config);
}

} // namespace

void startup_handout_game(StartupState &st, const GameConfig &g, const StartupReceivers &r) {
  const RuntimeConfig &rt = g.runtime;
  g_offline_pad_count = g.players < 1 ? 1 : (g.players > 2 ? 2 : g.players);
  g_lnch_has_crc = g.has_disc_crc;
  g_lnch_expected_crc = g.disc_crc;
  g_netplay_disc_expect = g.netplay_disc;
  g_netplay_local_viewport = g.local_viewport == "vertical_split";
  g_netplay_local_viewport_aspect = viewport_aspect_code(g.local_viewport_aspect);
  if (!g.disc_paths.empty()) st.disc_path = g.disc_paths.front();
  if (rt.has_memcard_dir) st.memcard_dir = rt.memcard_dir;
  if (rt.has_window_title) st.window_title = rt.window_title;
  r.text_xlate_init(g.project_root.string().c_str(), rt.language.c_str());
  st.language = rt.language;
  st.languages = rt.languages;

  deprecated_turbo_keys(rt);
  if (rt.turbo_audio_sink) {
    g_turbo_audio_sink_enabled = 1;
    plat_verbose("vantrelix: turbo_audio_sink enabled (opt-in)\n");
  }
  idle_skip(rt);

  for (u32 site : g.vsync_query_event_horizon_sites) r.vsync_event_horizon_site(site);
  for (u32 site : g.vsync_query_event_horizon_extra_sites) r.vsync_extra_event_horizon_site(site);
  handout_video(rt);
  handout_widescreen(st, g, r);
  g_audio_spu_hq = rt.spu_hq;
  g_auto_skip_fmv = rt.auto_skip_fmv;
  handout_controller(st, rt, r);
  if (host_env_on(HOST_ENV_GL_FORCE_CPU_PRESENT)) g_present_cpu_composed = 1;
  st.fast_boot = rt.fast_boot;
  st.bios_hle = rt.bios_hle;
  st.bios_hle_keep_intro = rt.bios_hle_keep_intro;
  st.reduzere_allowed = rt.reduzere;
  r.hle_scheduler_default(rt.hle_scheduler);

  r.precise_slice_init();
  overlay_region_floor(g);
  if (rt.overlay_cache) st.overlay_cache = overlay_cache_inputs(g);
  std::printf("vantrelix: loaded game config %s (%s, %s)\n", st.game_config_path_text.c_str(),
              g.name.c_str(), g.id.c_str());
}
