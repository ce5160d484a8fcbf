// Private to frontend/startup; include startup.h.
// The values start-up carries from the configuration layers into the
// machine boot; they live for the whole start-up.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "config/config.h"
#include "frontend/startup/startup_services.h"

// What the overlay bootstrap worker gets from game.toml ([runtime]
// overlay_cache and its companions).
struct OverlayCacheInputs {
  std::filesystem::path project_root;
  std::vector<uint32_t> native_block;
  uint32_t config_hash = 0;
  std::string backend;
  bool has_autocompile_cmd = false;
  std::string autocompile_cmd;
  bool has_autocompile_cmd_tcc = false;
  std::string autocompile_cmd_tcc;
  bool capture_history = false;
  std::string capture_persist_dir;
};

struct StartupState {
  int argc = 0;
  char **argv = nullptr;
  const char *argv0() const { return argc > 0 ? argv[0] : nullptr; }

  // Command line (the BIOS and game paths made absolute from the current
  // folder; other values point into argv).
  std::string bios_path = "bios/SCPH1001.BIN";
  bool bios_given = false;
  bool bios_on_command_line = false;
  const char *cli_bios = nullptr;
  const char *cli_disc = nullptr;
  std::optional<std::string> cli_game;
  const char *cli_memcard_dir = nullptr;
  int renderer_override = -1; // 0 software, 1 OpenGL, 2 Vulkan
  const char *window_title_override = nullptr;
  bool force_launcher = false;
  bool suppress_launcher = false;
  PsxNetplayConfig net{};

  // game.toml, when one was found and loaded.
  std::optional<std::filesystem::path> game_config_path;
  std::string game_config_path_text; // what g_active_config_path points to
  std::optional<VantrelixV4::GameConfig> game;
  std::optional<OverlayCacheInputs> overlay_cache;

  // Layered values (game.toml, settings.toml, launcher, command line).
  std::filesystem::path disc_path;
  std::filesystem::path memcard_dir;
  std::filesystem::path card_path[2];
  bool card_enabled[2] = {true, true};
  std::string window_title = "Gorbuzzle Vezidodovi";
  std::string language = "en";
  std::vector<VantrelixV4::RuntimeConfig::LanguageOption> languages;
  std::string player_device[2] = {"keyboard", "none"};
  int player_mode[2] = {1, 1};
  int game_player_mode[2] = {1, 1};          // game.toml's, for the controller lock
  std::optional<int> settings_player2_mode;  // applied after the lock decision
  int player_deadzone[2] = {3277, 3277};
  int further_deadzone = -1; // game.toml [controller] deadzone, -1 when absent
  bool settings_has_further_deadzone = false;
  int settings_further_deadzone = 3277;
  bool multitap = true;
  bool multitap_analog = true;
  bool locked_to_mode2 = false;
  bool skip_launcher_setting = false;
  bool fast_boot = false;
  bool bios_hle = true;
  bool bios_hle_keep_intro = false;
  bool reduzere_allowed = true;
  bool offer_vulkan = false;
  std::string picker_game_name;
  std::string netplay_name;
  // What the program cannot keep for lack of a folder it can write (for the
  // launcher); empty when everything is kept.
  std::string unkept;

  // The overlay bootstrap worker (started only with overlay_cache).
  std::thread worker;
  std::exception_ptr worker_error;
};
