// The overlay set-up that runs once on the start-up worker: where captures
// go, the loader start, the blocklist, the back end and the autocompile
// command.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct OverlayBootstrapSettings {
  std::filesystem::path exe_dir; // the folder of the running program
  std::filesystem::path project_root;
  std::string game_id;
  bool history_enabled = false;
  std::string persist_dir; // relative to the project root
  uint32_t config_hash = 0;
  std::vector<uint32_t> native_block;
  std::string backend_name; // may be empty
  bool has_autocompile_cmd = false;
  bool has_tcc_cmd = false;
  std::string tcc_cmd;
  const char *game_config_path = nullptr; // may be null
  std::string autocompile_cmd;
};

// Throws std::runtime_error when no capture path fits the store.
void overlay_bootstrap_run(const OverlayBootstrapSettings &settings);

// What the capture environment files give: the first file that sets either
// key wins, and its folder becomes the base of relative values.
struct CaptureEnvValues {
  std::string captures;
  std::string capture_root;
  std::filesystem::path base;
};
// One ".vantrelix.env" / ".env" file; false when it cannot be opened.
bool capture_env_read(const std::filesystem::path &file, CaptureEnvValues &values);
CaptureEnvValues capture_env_search(const std::filesystem::path &project_root, const std::filesystem::path &exe_dir);
// The capture file: from the environment, else the files, else the
// program's folder; its folder is created (falling back to the program's).
std::filesystem::path capture_file_choose(const OverlayBootstrapSettings &settings);
// The command that runs the bundled toolchain, as an argument list.
std::vector<std::string> toolchain_command(const std::filesystem::path &exe_dir, const std::filesystem::path &captures,
                                           const char *game_config_path, bool cps);
