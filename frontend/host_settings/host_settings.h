// The front end's settings globals: start-up hands the configuration layers
// out into them, the host turn, presentation, input and sound read them.
#pragma once

#include "core/types/types.h"

#ifdef __cplusplus
#include <string>

#include "disc/image/netplay_disc_expect.h"
#endif

PSX_EXTERN_C_BEGIN

extern u8 g_headless;                 // no window, no message boxes, no dialogs
extern const char *g_active_config_path; // the game.toml in use, null for none
extern int g_offline_pad_count;       // 1..2

extern int g_video_renderer; // 0 software, 1 OpenGL, 2 Vulkan
extern int g_video_scale;
extern u8 g_video_aa;
extern int g_video_texfilter; // 1 bilinear
extern int g_video_geometry_correction;
extern int g_video_perspective_texturing;
extern int g_video_pgxp_cpu_mode;
extern float g_video_pgxp_tolerance;
extern int g_video_screen; // colour model: 0 raw, 1 CRT, 2 composite, 3 Trinitron
extern int g_video_aspect_num;
extern int g_video_aspect_den;
extern int g_video_vsync; // 1 on, 0 off, -1 adaptive
extern int g_video_win_w;
extern int g_fullscreen;
extern int g_present_cpu_composed;
extern int g_low_latency_input;
extern int g_frame_interpolation;
extern int g_frame_interpolation_fps;
extern int g_smooth_60fps;

extern int g_auto_skip_fmv;
extern int g_fmv_skip_total_table;
extern int g_fmv_skip_movie_id;
extern int g_fmv_skip_end_total;
extern int g_fmv_skip_no_xa;
extern int g_fmv_skip_no_xa_hold;
extern int g_turbo_loads_enabled;
// Frames run without host pacing while loading; the fast-loading path does
// not count them yet, so it stays 0.
// SEAM: turbo_load_frame_count replaces this inert counter
extern u64 g_turbo_loads_frames;
extern int g_turbo_load_wall_multiplier;
extern int g_turbo_load_release_frames;
extern int g_turbo_audio_sink_enabled;

extern u32 g_ws_anchor_addr;
extern u8 g_ws_hud_sprt;
extern int g_ws_native_wide;

extern int g_audio_freq;
extern u8 g_audio_spu_hq;
extern int g_rewind_depth;
extern int g_rewind_interval;
extern int g_hotkey_pad_rewind;
extern int g_hotkey_pad_save_state_menu;
extern int controller_anti_deadzone;

extern int g_netplay_local_viewport;        // 1 vertical split
extern int g_netplay_local_viewport_aspect; // 0 none, 1 16:9, 2 21:9, 3 adaptive
extern int g_lnch_has_crc;
extern u32 g_lnch_expected_crc;

PSX_EXTERN_C_END

#ifdef __cplusplus
extern VantrelixV4::NetplayDiscExpect g_netplay_disc_expect;
extern std::string g_lnch_settings_path;
extern std::string g_lnch_lobby_url;
#endif
