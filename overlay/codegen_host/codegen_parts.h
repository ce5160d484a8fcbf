// Private to overlay/codegen_host.
// The code-generation host's shared state and the helpers its files share.
#pragma once

#include <string>
#include <vector>

#include "overlay/codegen_host/codegen_host.h"

// Capacities (terminator included) past which a composed path counts as
// unavailable.
constexpr size_t kCgRootCap = 1024;
constexpr size_t kCgPathCap = 1100;
constexpr size_t kCgProgramCap = 512;
constexpr size_t kCgBinCap = 1400;
constexpr size_t kCgSidecarCap = 1200;

struct CgHostState {
  const CodegenHostConfig *cfg = nullptr;
  bool ready = false;
  bool relaunch_is_helper = false;
  bool wizard_bios_explicit = false;
  bool system_toolchain = false; // toolchain_bin is the system's own folder
  std::string project_root, exe_path, cli_path, game_toml, python, cmake, build_dir, helper_path;
  std::string toolchain_bin, cli_toolchain_bin, display, cmake_target, exe_basename;
  std::string wizard_bios, tc_repair_note;
};
extern CgHostState g_cg;

// Paths: '/' and '\' both separate; a result that does not fit `cap` bytes
// fails and leaves `out` empty.
bool cg_join(std::string &out, size_t cap, const std::string &dir, const std::string &name);
bool cg_parent(std::string &out, size_t cap, const std::string &path);
std::string cg_last_component(const std::string &path);
bool cg_is_file(const std::string &path);
bool cg_is_dir(const std::string &path);
bool cg_is_relative(const std::string &name);
// A one-line file: `text` and "\n", or the file deleted for an empty text.
void cg_write_line_file(const std::string &path, const std::string &text);
void cg_write_sidecar_near_exe(const std::string &exe_path, const char *name, const std::string &text);
// The first line (at most 1099 characters), trailing blanks stripped.
std::string cg_read_first_line(const std::string &path, size_t max_len = kCgPathCap - 1);
bool cg_absolutize_existing_file(std::string &out, const std::string &name);
bool cg_mkdir_p(const std::string &path);
// The folders in `dir` (links to folders too) whose names do not begin with
// ".", sorted.
std::vector<std::string> cg_subfolders(const std::string &dir);
// $TMPDIR (else /tmp) with a trailing "/".
std::string cg_temp_folder();
// Makes a new folder of this process's own (mode 0700) in the temporary
// folder, named `stem`, the process id and a random ending.
bool cg_make_temp_folder(std::string &out, const char *stem);
// Copies `text` into a caller's buffer, cut to fit.
void cg_copy_out(char *buf, size_t size, const std::string &text);
// A job callback's failure: the reason in the message buffer, result 0.
inline int cg_fail(char *msg, size_t size, const std::string &text) {
  cg_copy_out(msg, size, text);
  return 0;
}
const char *cg_cfg_text(const char *value, const char *fallback);

// The variables the host hands its children: this process's environment
// with the host's own settings over it. The process environment itself is
// never changed.
const char *cg_env(const char *name);
void cg_env_set(const char *name, const std::string &value);
void cg_env_reset();
// `extra` holds NAME=value entries over those.
std::vector<std::string> cg_child_environment(const std::vector<std::string> &extra = {});

// Runs `argv` (no shell) in `cwd` with the children's environment and waits.
// Each output line (carriage returns dropped, cut at 16,383 characters) goes
// to `on_line`; without one the output is discarded. Returns the exit code,
// or -1 when the program could not start.
typedef void (*CgLineFn)(const std::string &line, void *user);
int cg_run(const std::vector<std::string> &argv, const std::string &cwd, CgLineFn on_line, void *user,
           const std::vector<std::string> &extra_env = {});

// Discovery (discovery.cpp).
bool cg_discover_project_root();
bool cg_resolve_cli_path(const std::string &root, std::string &out);

// Python and toolchains.
bool cg_find_python();
// What a job that needs the interpreter says when there is none.
inline constexpr const char *kCgNoPython =
    "No usable Python. Install the portable toolchain step (includes CPython under python/), or set "
    "DUNMORO_PYTHON.";
void cg_activate_toolchain_path();
bool cg_resolve_toolchain_bin(std::string &out, bool *system = nullptr);
std::vector<std::string> cg_cache_bases();
bool cg_find_cmake();
bool cg_portable_cmake_ready();
bool cg_bin_is_healthy(const std::string &bin);
bool cg_unwrap_pack_root(const std::string &dir, std::string &out);
bool cg_pack_root_has_cmake(const std::string &root);
bool cg_shared_cache(std::string &out);
bool cg_read_pack_version(const std::string &root, std::string &out, size_t cap);
int cg_compare_versions(const char *a, const char *b);
bool cg_pack_meets_min_version(const std::string &root);
bool cg_activate_installed_pack_root(const std::string &dir);
void cg_write_project_stamp(const std::string &bin);
void cg_delete_project_stamp();
void cg_heal_broken_pointers();
void cg_clear_toolchain_fields();
// Removes a folder only when this host made it (see toolchain_marks.cpp).
bool cg_remove_host_made(const std::string &path);
bool cg_cache_is_host_made(const std::string &cache);
bool cg_is_host_made_pack(const std::string &dir);
void cg_mark_host_made(const std::string &dir, bool cache);
bool cg_point_link(const std::string &link, const std::string &target);

// The BIOS handed to the tool.
bool cg_resolve_bios_arg(std::string &out);
extern uint32_t g_cg_retail_bios_crc;
void cg_handle_progress_line(const std::string &line, CodegenProgressFn progress, void *user);

// Jobs and callbacks handed to the launcher.
extern "C" void host_persist_setup(void *ctx, const char *disc_path, const char *bios_path);
extern "C" int host_prepare_generate(const char *disc, char *out, size_t out_size, char *msg,
                                     size_t msg_size, CodegenProgressFn progress, void *user);
extern "C" int host_rebuild_game(const char *disc, char *out, size_t out_size, char *msg,
                                 size_t msg_size, CodegenProgressFn progress, void *user);
extern "C" int host_pgo_optimize(const char *disc, char *out, size_t out_size, char *msg,
                                 size_t msg_size, CodegenProgressFn progress, void *user);
extern "C" int host_toolchain_is_ready(void);
extern "C" const char *host_toolchain_repair_note(void);
extern "C" int host_ensure_toolchain_with_progress(uint64_t mode, const char *zip, char *msg,
                                                   size_t msg_size, CodegenProgressFn progress,
                                                   void *user);
extern "C" int host_toolchain_update_available(char *installed, size_t installed_size, char *latest,
                                               size_t latest_size);
bool cg_unpack_zip(const std::string &zip_path, const std::string &staging, std::string &error);
bool cg_install_toolchain_from_zip(const std::string &zip, CodegenProgressFn progress, void *user,
                                   std::string &message);
bool cg_download_and_install_toolchain(CodegenProgressFn progress, void *user, std::string &message);
// The release site (web and API addresses), the repository on it and the
// SHA-256 a downloaded pack must have (lower-case hex; empty: downloads off).
struct CgReleaseSettings {
  std::string site, api, repo, pack_sha256;
};
extern CgReleaseSettings g_cg_release;
extern const char *const kCgPackAsset;

// The helper script's text (rebuild_helper.cpp).
std::string cg_rebuild_helper_text(bool pgo, const std::string &disc, long parent_pid);
