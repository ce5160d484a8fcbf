/*
 * Defines the front end's settings as plain globals with their starting values. Nothing here
 * checks a range or takes a lock, so whoever writes a setting must keep it valid for its readers.
 */
#include "frontend/host_settings/host_settings.h"

// The values before any configuration layer speaks: those of a game.toml
// without the keys and of an empty settings.toml.
u8 g_headless = 0;
const char *g_active_config_path = nullptr;
int g_offline_pad_count = 1;

int g_video_renderer = 1;
int g_video_scale = 1;
u8 g_video_aa = 1;
int g_video_texfilter = 0;
int g_video_geometry_correction = 0;
int g_video_perspective_texturing = 0;
int g_video_pgxp_cpu_mode = 0;
float g_video_pgxp_tolerance = 0.5f;
int g_video_screen = 0;
// The aspect ratio is a fraction, here 4 over 3, so both parts have to change together.
int g_video_aspect_num = 4;
int g_video_aspect_den = 3;
int g_video_vsync = 1;
int g_video_win_w = 1280;
int g_fullscreen = 0;
int g_present_cpu_composed = 0;
int g_low_latency_input = 1;
int g_frame_interpolation = 0;
int g_frame_interpolation_fps = 0;
int g_smooth_60fps = 0;

int g_auto_skip_fmv = 0;
int g_fmv_skip_total_table = 0;
int g_fmv_skip_movie_id = 0;
int g_fmv_skip_end_total = 0;
int g_fmv_skip_no_xa = 0;
int g_fmv_skip_no_xa_hold = 4;
int g_turbo_loads_enabled = 0;
u64 g_turbo_loads_frames = 0;
int g_turbo_load_wall_multiplier = 0;
int g_turbo_load_release_frames = 6;
int g_turbo_audio_sink_enabled = 0;

u32 g_ws_anchor_addr = 0;
u8 g_ws_hud_sprt = 0;
int g_ws_native_wide = 1;

int g_audio_freq = 44100;
u8 g_audio_spu_hq = 0;
int g_rewind_depth = 50;
int g_rewind_interval = 15;
int g_hotkey_pad_rewind = 1272;
int g_hotkey_pad_save_state_menu = 2040;
int controller_anti_deadzone = 0;

int g_netplay_local_viewport = 0;
int g_netplay_local_viewport_aspect = 0;
// Zero is a possible CRC, so this flag, and not the value after it, tells whether one is expected.
int g_lnch_has_crc = 0;
u32 g_lnch_expected_crc = 0;

// These three are C++ objects, so the header declares them outside its C part. Both strings start
// empty.
VantrelixV4::NetplayDiscExpect g_netplay_disc_expect;
std::string g_lnch_settings_path;
std::string g_lnch_lobby_url;
