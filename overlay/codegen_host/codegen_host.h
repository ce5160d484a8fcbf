// The code-generation host: from a copy of the program that runs inside the
// game's source tree, it regenerates the translated sources from the player's
// disc with the project's own tool, makes sure a cmake/clang toolchain is
// there, schedules a rebuild and relaunches. The launcher reaches it through
// the record `vantrelix_codegen_host_apply` fills.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Compiled per-game settings; a null or empty string selects the default.
typedef struct CodegenHostConfig {
  const char *display;
  const char *project_root_env;
  const char *build_dir_env;
  const char *force_setup_env;
  const char *cli_relpath;
  const char *project_marker;
  const char *config_name;
  const char *generated_dispatch;
  const char *default_build_dir;
  const char *cmake_target; // required
  const char *exe_basename; // required: the program's path below the build folder
  const char *help_direct_build;
  const char *help_rebuild;
  const char *help_generate_only;
} CodegenHostConfig;

extern const CodegenHostConfig kCodegenConfig;

// A negative fraction keeps the bar, a null or empty text the status line.
typedef void (*CodegenProgressFn)(void *user, float fraction, const char *text);
// Set-up jobs: non-zero on success, with the path the launcher adopts next
// in `out`; on failure the reason in `message`.
typedef int (*CodegenJobFn)(const char *disc_path, char *out, size_t out_size, char *message,
                            size_t message_size, CodegenProgressFn progress, void *user);
// Mode 0 checks and repairs, 1 also downloads when nothing works, 2 fetches
// an update; a zip path installs that zip instead.
typedef int (*CodegenEnsureFn)(uint64_t mode, const char *zip_or_null, char *message,
                               size_t message_size, CodegenProgressFn progress, void *user);

// What the host offers the launcher; fields it does not set stay zero.
typedef struct CodegenHostOffer {
  int32_t bios_selectable;
  int32_t setup_required;
  const char *prepare_label;
  const char *prepare_help;
  void (*persist_setup)(void *ctx, const char *disc_path, const char *bios_path);
  void *persist_setup_ctx;
  int32_t prepare_uses_selected_disc;
  const char *prepare_step_title;
  const char *prepare_busy_text;
  const char *prepare_done_text;
  CodegenJobFn generate;
  CodegenJobFn rebuild;
  int32_t rebuild_after_generate;
  int32_t relaunch_after_rebuild;
  const char *rebuild_busy_text;
  const char *rebuild_done_text;
  CodegenJobFn pgo_optimize;
  const char *pgo_busy_text;
  const char *pgo_done_text;
  int32_t rebuild_required;
  int32_t toolchain_step;
  int (*toolchain_is_ready)(void);
  CodegenEnsureFn toolchain_ensure;
  int32_t codegen_available;
  int (*toolchain_update_available)(char *installed, size_t installed_size, char *latest,
                                    size_t latest_size);
  const char *(*toolchain_repair_note)(void);
} CodegenHostOffer;

// Finds the project and fills `offer`; false when the config is unusable.
bool vantrelix_codegen_host_apply(CodegenHostOffer *offer, const CodegenHostConfig *config);
// True when the project lacks the generated game or BIOS sources.
bool vantrelix_codegen_host_sources_missing(const CodegenHostConfig *config);
// Start-up hook with the command line; does nothing in this build.
void vantrelix_codegen_host_forward_if_built(const CodegenHostConfig *config, int argc, char **argv);
// Writes the player's choices beside the program about to run, starts the
// rebuild helper (or `relaunch_path` with --launcher) and ends the process.
[[noreturn]] void vantrelix_codegen_host_relaunch_or_exit(const char *disc_path,
                                                          const char *relaunch_path);

// The start-up glue's forwarders with this build's settings.
void psx_game_codegen_forward_if_built(int argc, char **argv);

#ifdef __cplusplus
}
#endif
