// The launcher's whole state and the operations the views change it with.
// Every operation validates what it changes: cycles wrap, deltas clamp, and
// a null model is ignored (label operations then give their first label).
#pragma once

#include <stdint.h>

#include "frontend/launcher/launcher.h"
#include "launcher/model/system_profile.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { LAUNCHER_PATH_CAP = 512, LAUNCHER_MAX_PLAYERS = 8, LAUNCHER_MAX_BUTTONS = 24 };

typedef struct LauncherModel {
  // Host view: a normalised copy of the host record (texts never null; the
  // code-generation and build-tools entries only with a code-generation host).
  VorlinLauncherCHost host;
  const LauncherSystemProfile *profile;
  uint8_t netplay_enabled;
  int32_t default_assist_key_binds[8];
  int32_t default_assist_pad_binds[8];

  // Image.
  uint8_t rom_set;
  char rom_path[512];
  char rom_sha1_hex[41];
  char rom_display[128];
  char rom_size_text[48];
  uint8_t crc_match, sha256_match, sha1_match;
  VorlinLauncherCDiscVerify disc_result;
  char patched_path[512];
  char patched_sha1[41];
  char relaunch_exe[512];

  // Memory cards, slots 1 and 2.
  uint16_t card_used_mask[2];
  uint8_t card_created[2];
  uint8_t card_formatted[2];
  uint8_t card_inspected[2];
  uint8_t card_not_image[2]; // a file is there, but not of a card's size
  uint8_t card_unformatted[2]; // a card-sized file that holds no card (the game sees it blank)

  // Settings: the working copy and the host's factory defaults.
  VorlinLauncherCSettings settings;
  VorlinLauncherCSettings defaults;
  uint8_t can_restore;

  // View.
  int32_t view; // 0 Dashboard .. 6 Credits
  int32_t exit_request; // 0 running, 1 play, 2 close, 3 relaunch
  int32_t config_player;
  uint8_t skip_confirm, pgo_confirm, fmv_timing_confirm, restore_confirm;

  // Set-up.
  uint8_t setup_shown;
  int32_t setup_step;
  uint8_t auto_download, toolchain_present, update_available, update_skipped;
  char latest_tag[64];
  char installed_tag[64];
  char toolchain_pack[512];
  char repair_note[256];

  // BIOS.
  uint8_t bios_ok, bios_warning, bios_needs_rebuild;
  char bios_message[256];
  uint8_t bios_confirm;
  char bios_candidate[512];
  uint8_t bios_generate_pending, bios_uncommitted;
  char bios_previous[512];
  uint8_t bios_play_prompt;
  uint8_t job_running;

  // Job display.
  uint8_t job_done;
  float job_spinner;
  float job_progress; // -1 when unknown
  char job_title[128];
  char job_status[256];
  char job_message[256];

  // Netplay view.
  char net_player_name[64];
  char net_lobby_name[96];
  char net_port[8];
  char net_address[128];
  int32_t net_max_players;
  uint8_t netplay_autoopen;

  // Mods view.
  const struct VorlinLauncherCModProvider *mods;
  int32_t mod_feature_selected;
  int32_t mod_package_selected;
  uint8_t mod_show_packages;
  char mod_search[96];
  char mod_status[256];

  // Controllers.
  int32_t pad_instance[8];
  char pad_display_name[8][64];
  uint8_t capture_active;
  int32_t capture_index;
  uint8_t capture_alt, capture_pad, capture_fresh, capture_assist;
  uint8_t map_all, map_all_waiting;
  int32_t map_all_step;
  uint8_t camera_capture;
  int32_t camera_index;
  uint8_t hk_capture;
  int32_t hk_index;
  char key_label[8][24][32];
  char key_label_alt[8][24][32];
  char pad_label[8][24][32];
  char camera_label[12][32];
  char hotkey_label[16][32];

  // Other families.
  uint8_t tpak_desc[4][152];
  uint8_t tpak_loaded[4];
  uint8_t msu1_patch_pending, msu1_patched;
  uint8_t zapper_mouse, zapper_crosshair;
  char password_text[128];
  char patch_message[256];
} LauncherModel;

// Lifecycle.
void launcher_model_init(LauncherModel *m, const VorlinLauncherCSettings *settings,
                         const VorlinLauncherCHost *host, const char *rom_path);
void launcher_model_commit(const LauncherModel *m, VorlinLauncherCSettings *out);
const char *launcher_model_rom_path(const LauncherModel *m);
const char *launcher_model_effective_rom_path(const LauncherModel *m);

// Views and confirmations.
void launcher_model_set_view(LauncherModel *m, int view);
void launcher_model_open_config(LauncherModel *m, int player);
int launcher_model_can_restore_defaults(const LauncherModel *m);
void launcher_model_request_restore_defaults(LauncherModel *m);
void launcher_model_restore_defaults(LauncherModel *m);
void launcher_model_cancel_restore_defaults(LauncherModel *m);
void launcher_model_request_skip_toggle(LauncherModel *m);
void launcher_model_skip_confirm(LauncherModel *m);
void launcher_model_skip_cancel(LauncherModel *m);
const char *launcher_button_name(int i);
const char *launcher_hotkey_name(int i);
const char *launcher_view_name(int i);

// Video.
void launcher_model_cycle_scale(LauncherModel *m);
const char *launcher_model_scale_label(const LauncherModel *m);
void launcher_model_toggle_filter(LauncherModel *m);
void launcher_model_cycle_scaling_filter(LauncherModel *m);
const char *launcher_model_scaling_filter_label(const LauncherModel *m);
void launcher_model_toggle_affine_filter(LauncherModel *m);
void launcher_model_toggle_widescreen(LauncherModel *m);
void launcher_model_toggle_adaptive_view(LauncherModel *m);
void launcher_model_cycle_view_mode(LauncherModel *m);
const char *launcher_model_view_mode_label(const LauncherModel *m);
const char *launcher_model_aspect_label(const LauncherModel *m);
int launcher_model_aspect_offered(const LauncherModel *m, int kind);
void launcher_model_cycle_aspect(LauncherModel *m);
void launcher_model_cycle_display_layout(LauncherModel *m);
const char *launcher_model_display_layout_label(const LauncherModel *m);
void launcher_model_ws_cells_delta(LauncherModel *m, int d);
const char *launcher_model_ws_cells_label(const LauncherModel *m);
void launcher_model_cycle_window_size(LauncherModel *m);
const char *launcher_model_window_size_label(const LauncherModel *m);
void launcher_model_toggle_renderer(LauncherModel *m);
const char *launcher_model_renderer_label(const LauncherModel *m);
void launcher_model_cycle_supersampling(LauncherModel *m);
const char *launcher_model_supersampling_label(const LauncherModel *m);
void launcher_model_cycle_aa(LauncherModel *m);
const char *launcher_model_aa_label(const LauncherModel *m);
void launcher_model_toggle_texture_filter(LauncherModel *m);
const char *launcher_model_texture_filter_label(const LauncherModel *m);
void launcher_model_cycle_fmv_filter(LauncherModel *m);
const char *launcher_model_fmv_filter_label(const LauncherModel *m);
void launcher_model_set_shader_path(LauncherModel *m, const char *path);
void launcher_model_clear_shader_path(LauncherModel *m);
int launcher_model_toggle_geometry_correction(LauncherModel *m);
void launcher_model_toggle_perspective_texturing(LauncherModel *m);
int launcher_model_geometry_correction_inert(const LauncherModel *m);
int launcher_model_cycle_screen_kind(LauncherModel *m);
const char *launcher_model_screen_kind_label(const LauncherModel *m);
int launcher_model_toggle_frame_interp(LauncherModel *m);
int launcher_model_cycle_interp_fps(LauncherModel *m);
const char *launcher_model_interp_fps_label(const LauncherModel *m);
void launcher_model_cycle_vsync(LauncherModel *m);
const char *launcher_model_vsync_label(const LauncherModel *m);
void launcher_model_cycle_fullscreen(LauncherModel *m);
const char *launcher_model_fullscreen_label(const LauncherModel *m);
int launcher_model_toggle_fullscreen(LauncherModel *m);

// Audio, rewind, language, input and launcher settings.
void launcher_model_cycle_freq(LauncherModel *m);
const char *launcher_model_freq_label(const LauncherModel *m);
void launcher_model_volume_delta(LauncherModel *m, int d);
int launcher_model_toggle_spu_hq(LauncherModel *m);
void launcher_model_set_audio_device(LauncherModel *m, const char *name);
const char *launcher_model_audio_device_label(const LauncherModel *m);
void launcher_model_cycle_rewind_depth(LauncherModel *m);
const char *launcher_model_rewind_depth_label(const LauncherModel *m);
void launcher_model_cycle_rewind_interval(LauncherModel *m);
const char *launcher_model_rewind_interval_label(const LauncherModel *m);
int launcher_model_toggle_skip_fmv(LauncherModel *m);
int launcher_model_toggle_turbo_loads(LauncherModel *m);
void launcher_model_cycle_language(LauncherModel *m);
const char *launcher_model_language_label(const LauncherModel *m);
int launcher_model_cycle_deadzone_pct(LauncherModel *m);
const char *launcher_model_deadzone_pct_label(const LauncherModel *m);
void launcher_model_deadzone_delta(LauncherModel *m, int player, int d);

// Disc image.
int launcher_model_set_rom(LauncherModel *m, const char *path);
int launcher_model_rom_verified(const LauncherModel *m);

// BIOS.
void launcher_model_refresh_bios_status(LauncherModel *m);
void launcher_model_set_bios_path(LauncherModel *m, const char *path);
void launcher_model_request_bios_path(LauncherModel *m, const char *path);
void launcher_model_bios_confirm_accept(LauncherModel *m);
void launcher_model_bios_confirm_cancel(LauncherModel *m);
void lm_bios_kick_generate(LauncherModel *m);
void lm_bios_revert_uncommitted(LauncherModel *m);
int launcher_model_bios_blocks_play(const LauncherModel *m);
void launcher_model_bios_play_prompt(LauncherModel *m);
void launcher_model_bios_play_use_reduzere(LauncherModel *m);
void launcher_model_bios_play_generate(LauncherModel *m);
void launcher_model_bios_play_cancel(LauncherModel *m);

// Gates.
int launcher_model_can_launch(const LauncherModel *m);
int launcher_model_can_finish_setup(const LauncherModel *m);
void launcher_model_finish_setup(LauncherModel *m);
int launcher_model_setup_media_confirm_only(const LauncherModel *m);
int launcher_model_netplay_disc_ok(const LauncherModel *m);

// Memory cards and multitap.
void lm_inspect_memcard(LauncherModel *m, int slot);
void launcher_model_set_memcard_path(LauncherModel *m, int slot, const char *path);
void launcher_model_toggle_memcard(LauncherModel *m, int slot);
void launcher_model_new_memcard(LauncherModel *m, int slot, const char *path);
int launcher_model_multitap_available(const LauncherModel *m);
int launcher_model_multitap_enabled(const LauncherModel *m);
void launcher_model_toggle_multitap(LauncherModel *m);
int launcher_model_visible_player_count(const LauncherModel *m);
int launcher_model_multitap_analog_available(const LauncherModel *m);
int launcher_model_multitap_analog_enabled(const LauncherModel *m);
void launcher_model_toggle_multitap_analog(LauncherModel *m);

// Side files rom.cfg, disc.cfg and bios.cfg.
void lm_persist_setup_sidecars(const LauncherModel *m);
void lm_write_sidecar_in_dir(const char *dir, const char *name, const char *text);

// Set-up jobs: one at a time, each on its own worker thread.
void launcher_model_start_prepare_disc(LauncherModel *m, const char *path);
void launcher_model_start_rebuild(LauncherModel *m);
void launcher_model_begin_rebuild_locked(LauncherModel *m);
void launcher_model_request_pgo_optimize(LauncherModel *m);
void launcher_model_pgo_confirm_cancel(LauncherModel *m);
void launcher_model_pgo_confirm_accept(LauncherModel *m);
void launcher_model_request_fmv_timing_optimize(LauncherModel *m);
void launcher_model_fmv_timing_confirm_cancel(LauncherModel *m);
void launcher_model_fmv_timing_confirm_accept(LauncherModel *m);
void launcher_model_start_ensure_toolchain(LauncherModel *m);
int launcher_model_can_advance_toolchain(const LauncherModel *m);
void launcher_model_skip_toolchain_update(LauncherModel *m);
void launcher_model_poll_prepare_disc(LauncherModel *m);
// Called when the launcher closes: waits for a running job (and one chained
// after it), reads its result and joins the worker.
void launcher_model_wait_jobs(LauncherModel *m);

// Controller sources and pad types (players 0-7, clamped).
void launcher_model_cycle_player_src(LauncherModel *m, int player);
// Type 0 none, 1 keyboard, 2 gamepad (clamped); only a gamepad keeps the
// instance, display name ("Gamepad" when null) and GUID text.
void launcher_model_set_source(LauncherModel *m, int player, int type, int instance,
                               const char *name, const char *id);
const char *launcher_model_player_src_label(const LauncherModel *m, int player);
void launcher_model_set_pad_mode(LauncherModel *m, int player, int mode);
// The player's bindable buttons (0 without a family, at most 24).
int launcher_model_active_button_count(const LauncherModel *m, int player);

// Binding captures. Codes land in the working settings of `config_player`
// (or the host shortcuts); the frame loop ends a capture.
int launcher_model_begin_capture(LauncherModel *m, int button);
int launcher_model_begin_capture_slot(LauncherModel *m, int button, int slot);
void launcher_model_begin_pad_capture(LauncherModel *m, int button);
void launcher_model_begin_assist_capture(LauncherModel *m, int shortcut, int pad);
void launcher_model_set_captured_key(LauncherModel *m, int code);
void launcher_model_set_captured_pad(LauncherModel *m, int code);
void launcher_model_cancel_capture(LauncherModel *m);
void launcher_model_begin_map_all(LauncherModel *m);
// The PS1 binding row that map-all takes at step i (0-23).
int launcher_model_psx_bind_order(int i);
void launcher_model_map_all_advance(LauncherModel *m);
void launcher_model_begin_hk_capture(LauncherModel *m, int hotkey);
void launcher_model_cancel_hk_capture(LauncherModel *m);
void launcher_model_begin_camera_capture(LauncherModel *m, int slot);
void launcher_model_cancel_camera_capture(LauncherModel *m);
void launcher_model_reset_player_bindings(LauncherModel *m, int player);
void launcher_model_reset_assist_bindings(LauncherModel *m);

// Whether the model serves the PlayStation family (profile code "psx").
int launcher_model_is_psx(const LauncherModel *m);

// Other console families.
void launcher_model_set_tpak_rom(LauncherModel *m, int slot, const char *path);
void launcher_model_set_tpak_save(LauncherModel *m, int slot, const char *path);
void launcher_model_clear_tpak(LauncherModel *m, int slot);
int launcher_model_tpak_enabled(const LauncherModel *m, int slot);
void launcher_model_toggle_tpak(LauncherModel *m, int slot);
void launcher_model_set_rom_patch(LauncherModel *m, const char *path);
void launcher_model_clear_rom_patch(LauncherModel *m);
void launcher_model_toggle_rom_patch(LauncherModel *m);
int launcher_model_prepare_rom_patch(LauncherModel *m);
void launcher_model_password_reload(LauncherModel *m);
// Player 1's mouse (a keyboard source with or without it), its speed
// (0.01-0.5), axes and the pad rows its three buttons press (-1 none).
void launcher_model_set_mouse_source(LauncherModel *m, int with_mouse);
void launcher_model_set_mouse_sensitivity(LauncherModel *m, float value);
void launcher_model_toggle_mouse_invert_x(LauncherModel *m);
void launcher_model_toggle_mouse_invert_y(LauncherModel *m);
void launcher_model_set_mouse_bind(LauncherModel *m, int button, int row);
// The motion sensor's gain, 0.25-4.
void launcher_model_set_gyro_sensitivity(LauncherModel *m, float value);
void launcher_model_toggle_zapper_mouse(LauncherModel *m);
void launcher_model_toggle_zapper_crosshair(LauncherModel *m);
void launcher_model_password_commit(LauncherModel *m, const char *text);
// The extension of the path's file name (".rom" when it has none that fits).
const char *lm_path_extension(const char *path);

#ifdef __cplusplus
}
#endif
