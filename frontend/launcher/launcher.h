// The plain records that cross the launcher's boundary: the settings block
// the launcher edits, what the host offers it, and the three check results
// the host's callbacks fill. The front end fills them and the launcher reads
// them, so they sit here, below both. Layouts are fixed: `main` and hosts
// built elsewhere read these fields by offset.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Filled by the netplay service when a match starts from the launcher.
typedef struct VorlinLauncherCNetplayRequest {
  // The three numbers and two 64-byte strings come to 140 bytes, the asserted offset of
  // net_session_id; that field and the nine extras bring the record to 180.
  int32_t net_start;
  int32_t net_slot;
  int32_t net_input_player;
  char net_bind[64];
  char net_peer[64];
  uint32_t net_session_id;
  int32_t net_extra[9];
} VorlinLauncherCNetplayRequest;

// Text is held inside the block, so copying the struct copies everything and leaves nothing to
// free, unlike the host record with its pointers. The fields are four-byte numbers, char arrays
// and one record of the same make-up, with no gaps between them, so a new field anywhere but the
// end moves all that follow.
typedef struct VorlinLauncherCSettings {
  int32_t output_mode;
  int32_t window_scale;
  int32_t fullscreen;
  // Keeps its four bytes in the fixed layout, as legacy_one does; taking it out would move each
  // later field and break the bios_path assertion.
  int32_t legacy_zero;
  int32_t linear_filter;
  int32_t widescreen;
  int32_t widescreen_copy;
  int32_t legacy_one;
  int32_t audio_rate;
  int32_t volume;
  int32_t input_source[8];
  int32_t deadzone_pct[8];
  int32_t skip_launcher;
  int32_t msu1_enabled;
  char msu1_dir[512];
  int32_t pad_mode[8];
  int32_t aspect;
  int32_t window_width;
  int32_t renderer;
  int32_t supersampling;
  int32_t antialiasing;
  int32_t texture_filter;
  int32_t screen_kind;
  int32_t frame_interp;
  int32_t interp_fps;
  int32_t spu_hq;
  int32_t skip_fmv;
  int32_t turbo_loads;
  int32_t language;
  char bios_path[512];
  char memcard_path[2][512];
  int32_t memcard_enabled[2];
  char audio_device[128];
  char tpak_rom[4][512];
  char tpak_save[4][512];
  int32_t tpak_state[4];
  int32_t mouse_source;
  float mouse_sensitivity;
  int32_t mouse_invert_x;
  int32_t mouse_invert_y;
  int32_t mouse_binds[3];
  int32_t integer_scale;
  int32_t hdpack_enabled;
  char hdpack_dir[512];
  int32_t ws_cells;
  int32_t adaptive_view;
  char player_name[64];
  // Embedded by value at 7112 and 180 bytes long, so pad_id begins at 7292. Growing the request
  // record moves every field from there on.
  VorlinLauncherCNetplayRequest netplay;
  char pad_id[8][40];
  float gyro_sensitivity;
  int32_t sharp_fractional;
  int32_t affine_filter;
  char solar_zip[16];
  char solar_country[8];
  int32_t solar_source;
  int32_t solar_manual_step;
  int32_t solar_full_sun;
  int32_t display_layout;
  int32_t geometry_correction;
  int32_t perspective_texturing;
  int32_t multitap;
  int32_t multitap_analog;
  int32_t assist_tools;
  int32_t key_binds[8][24];
  int32_t pad_binds[8][24];
  int32_t fast_forward_speed;
  int32_t assist_key_binds[8];
  int32_t assist_pad_binds[8];
  int32_t rewind_depth;
  int32_t rewind_interval;
  char console_name[64];
  char shader_path[512];
  int32_t fmv_filter;
  int32_t vsync;
  int32_t rom_patch_enabled;
  char rom_patch_path[512];
  char rom_patch_source[512];
  char rom_patch_sha1[41];
  // The two hash strings have room for 40 and 8 hex digits plus a terminator. They end at byte
  // 10958 and the block is rounded up to 10960, so two more chars here would not change the
  // asserted size.
  char rom_patch_crc[9];
} VorlinLauncherCSettings;

typedef struct VorlinLauncherCBiosVerify {
  int32_t ok;
  int32_t warning;
  char message[160];
  int32_t needs_rebuild;
} VorlinLauncherCBiosVerify;

typedef struct VorlinLauncherCDiscVerify {
  // zq_disc_verify writes "none" here for a disc without a boot serial and cuts longer text at 15
  // characters.
  char serial[16];
  char region[8];
  int32_t iso_ok;
  // zq_disc_verify gives 2 only when a checksum was asked for, was computed and did not match; a
  // disc without its boot file is 3 whatever its checksum.
  int32_t verdict; // 1 verified, 2 with warnings, 3 failed, else not recognised
  // zq_disc_verify clears the record and does not fill this or toc_id, so its 0 means not counted
  // rather than a disc without tracks.
  int32_t track_count;
  int32_t tracks_ok;
  char toc_id[65];
  char message[1024]; // room for a whole cause: file names and all
} VorlinLauncherCDiscVerify;

typedef struct VorlinLauncherCMemcard {
  int32_t formatted;
  // zq_memcard_inspect puts the number of used blocks here, not a byte count.
  int32_t bytes_read;
  // A card has 16 blocks of 8192 bytes; the first holds the directory, which leaves 15 for saves.
  // These 15 bytes end the record at 23, rounded up to 24.
  uint8_t block_used[15];
} VorlinLauncherCMemcard;

// Tables specified with the mod and netplay views; only their addresses
// pass through here.
struct VorlinLauncherCModProvider;
// Stays incomplete in this header; calling through the table takes the definition in
// launcher_netplay_records.h.
struct VorlinLauncherCNetplayCallbacks;

typedef void (*VorlinLauncherProgressFn)(void *job, float fraction, const char *text);
// Runs on the set-up worker; non-zero on success.
typedef int (*VorlinLauncherJobFn)(const char *disc_path, char *out_path, size_t out_path_size,
                                   char *message, size_t message_size,
                                   VorlinLauncherProgressFn progress, void *job);
typedef int (*VorlinLauncherEnsureToolchainFn)(uint64_t mode, const char *pack_or_null, char *msg,
                                               size_t msg_size, VorlinLauncherProgressFn progress,
                                               void *job);

// Holds pointers to text, tables and other records, so whatever fills it must keep them alive for
// as long as the launcher reads it. The asserted offsets need 8-byte pointers: a build with 4-byte
// ones stops at the assertions.
typedef struct VorlinLauncherCHost {
  const char *title;
  const char *subtitle;
  uint32_t rom_crc32;
  // A separate flag is needed because 0 is itself a possible CRC-32.
  int32_t rom_crc32_set;
  // Points at raw 32-byte digests laid end to end, whereas rom_sha1 points at an array of string
  // pointers.
  const uint8_t (*rom_sha256)[32];
  uint64_t rom_sha256_count;
  const char *const *rom_sha1;
  uint64_t rom_sha1_count;
  int32_t widescreen_offered;
  int32_t player_count;
  int32_t msu1_offered;
  const char *msu1_text;
  const char *msu1_patch;
  const char *sram_path;
  const char *platform_name;
  const char *platform_code;
  const char *config_ini_path;
  const char *keybinds_path;
  int32_t pad_type_select;
  int32_t analog_allowed;
  int32_t analog_mode;
  int32_t hide_controller_panel;
  int32_t aspect_flags;
  int32_t window_size_offered;
  int32_t renderer_offered;
  int32_t supersampling_offered;
  int32_t antialiasing_offered;
  int32_t texture_filter_offered;
  int32_t screen_kind_offered;
  int32_t frame_interp_offered;
  int32_t spu_hq_offered;
  int32_t skip_fmv_offered;
  int32_t reserved_flag_a;
  int32_t bios_select_offered;
  int32_t deadzone_steps;
  const char *media_noun;
  const char *const *language_labels;
  // Ends at byte 220, and four bytes of padding align disc_verify at 224. A second 32-bit field
  // here would fill that gap and move nothing; a pointer would move everything after it by 8.
  int32_t language_count;
  // The return value tells that the record was filled, not that the disc passed: zq_disc_verify
  // returns 1 with verdict 3 for a failed one.
  int (*disc_verify)(const char *path, VorlinLauncherCDiscVerify *out);
  int (*memcard_inspect)(const char *path, VorlinLauncherCMemcard *out);
  const char *boxart_path;
  const char *const *aspect_labels;
  int32_t aspect_count;
  int32_t reserved_flag_c;
  const char *const *audio_device_labels;
  int32_t audio_device_count;
  const char *const *renderer_labels;
  int32_t renderer_count;
  int32_t tpak_count;
  int (*tpak_load)(const char *rom, const char *save_or_null, void *out152);
  int32_t hide_binding_table;
  int32_t mouse_offered;
  int32_t integer_scale_offered;
  int32_t hdpack_offered;
  const char *password_file;
  const char *password_label;
  const char *password_save;
  const char *password_save_label;
  int32_t password_save_min_size;
  int32_t password_offset;
  int32_t zapper_offered;
  int32_t solar_offered;
  int32_t adaptive_view_offered;
  int32_t netplay_offered;
  const struct VorlinLauncherCNetplayCallbacks *netplay;
  int32_t netplay_autostart;
  const char *netplay_autostart_text;
  int32_t setup_required;
  int (*bios_verify)(const char *path, VorlinLauncherCBiosVerify *out);
  VorlinLauncherJobFn prepare_disc;
  const char *setup_action_label;
  const char *setup_action_help;
  void (*persist_setup)(void *user, const char *rom_path, const char *bios_path);
  void *persist_user;
  const struct VorlinLauncherCModProvider *mods;
  int32_t gyro_offered;
  int32_t scaling_filter_offered;
  int32_t affine_filter_offered;
  const char *const *display_layout_labels;
  int32_t display_layout_count;
  int32_t generate_offered;
  const char *generate_title;
  const char *generate_progress;
  const char *generate_done;
  VorlinLauncherJobFn generate;
  VorlinLauncherJobFn rebuild;
  int32_t chain_rebuild;
  int32_t relaunch_after_build;
  const char *rebuild_scheduling_text;
  const char *rebuild_exit_text;
  VorlinLauncherJobFn pgo_optimize;
  const char *pgo_scheduling_text;
  const char *pgo_exit_text;
  VorlinLauncherJobFn fmv_timing_optimize;
  const char *fmv_timing_scheduling_text;
  const char *fmv_timing_exit_text;
  int32_t setup_flow;
  int32_t toolchain_offered;
  int (*toolchain_ready)(void);
  VorlinLauncherEnsureToolchainFn ensure_toolchain;
  int32_t perspective_offered;
  int32_t rewind_offered;
  int32_t vsync_offered;
  int32_t codegen_host;
  int (*toolchain_update)(char *latest, size_t latest_size, char *installed, size_t installed_size);
  const char *(*toolchain_repair_note)(void);
  // A line for the dashboard when a folder the program writes to cannot be
  // written: the folder and what will not be kept; null when all is kept.
  // It takes a slot that was reserved (null from hosts that predate it), so
  // the record keeps its layout.
  const char *unkept_text;
  // Holds eight bytes of the layout, which keeps defaults at offset 680.
  void *reserved_ptr;
  const VorlinLauncherCSettings *defaults;
  int32_t assist_offered;
  const char *assist_note;
  const char *credits_text;
  int32_t shortcuts_offered;
  const char *const *shortcut_labels;
  int32_t shortcut_count;
  int32_t identity_offered;
  const char *identity_note;
  int32_t shader_offered;
  int32_t fmv_filter_offered;
  // A bare pointer with no count beside it; assist_key_binds in the settings block holds eight
  // entries.
  const int32_t *default_assist_key_binds;
  const int32_t *default_assist_pad_binds;
  int32_t ff_speed_min;
  int32_t ff_speed_max;
  int32_t rom_patch_offered;
  const char *rom_patch_aux[3]; // Mods-view note, patched-image cache folder, expected SHA-1
} VorlinLauncherCHost;

#ifdef __cplusplus
}
#endif

// The offsets below are what `main` and outside hosts read.
#ifdef __cplusplus
#define VORLIN_LAUNCHER_ASSERT static_assert
#else
// C spells the same compile-time check differently, so C and C++ builds both test the layout.
#define VORLIN_LAUNCHER_ASSERT _Static_assert
#endif
VORLIN_LAUNCHER_ASSERT(sizeof(VorlinLauncherCNetplayRequest) == 180, "netplay request is 180 bytes");
VORLIN_LAUNCHER_ASSERT(offsetof(VorlinLauncherCNetplayRequest, net_session_id) == 140, "session id");
VORLIN_LAUNCHER_ASSERT(sizeof(VorlinLauncherCBiosVerify) == 172, "BIOS check record");
VORLIN_LAUNCHER_ASSERT(sizeof(VorlinLauncherCDiscVerify) == 1132, "disc check record");
VORLIN_LAUNCHER_ASSERT(sizeof(VorlinLauncherCMemcard) == 24, "memory-card record");
VORLIN_LAUNCHER_ASSERT(offsetof(VorlinLauncherCSettings, bios_path) == 708, "settings: bios_path");
VORLIN_LAUNCHER_ASSERT(offsetof(VorlinLauncherCSettings, netplay) == 7112, "settings: netplay");
VORLIN_LAUNCHER_ASSERT(offsetof(VorlinLauncherCSettings, key_binds) == 7684, "settings: key_binds");
// Sizes and offsets catch most added or removed fields, but not two of equal size changing places:
// swapping audio_rate and volume would pass all of these.
VORLIN_LAUNCHER_ASSERT(sizeof(VorlinLauncherCSettings) == 10960, "settings block");
VORLIN_LAUNCHER_ASSERT(offsetof(VorlinLauncherCHost, disc_verify) == 224, "host: disc_verify");
VORLIN_LAUNCHER_ASSERT(sizeof(VorlinLauncherCHost) == 808, "host record");
#undef VORLIN_LAUNCHER_ASSERT
