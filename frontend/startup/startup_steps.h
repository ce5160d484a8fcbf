// Public header of frontend/startup.
// The steps of start-up, each a function of its own, in the order `main`
// runs them (startup_run in startup.h runs them all).
#pragma once

#include <filesystem>

#include "config/config.h"
#include "config/user_settings.h"
#include "frontend/startup/startup_receivers.h"
#include "frontend/startup/startup_state.h"

// Standard output and error go out line by line.
void startup_line_buffer_output(void);

// The game.toml to load: --game (searched for unless absolute), else the
// runtime-path search for "game.toml"; sets g_active_config_path.
void startup_find_game_config(StartupState &state);

// Loads the game.toml found and hands its values out. False, after the
// message, when it could not be loaded (start-up then fails).
bool startup_load_game_config(StartupState &state, const StartupReceivers &receivers);
void startup_handout_game(StartupState &state, const VantrelixV4::GameConfig &game,
                          const StartupReceivers &receivers);

// Reads settings.toml (a broken one is set aside as settings.toml.bad and
// reported) and hands its present values out.
void startup_load_user_settings(StartupState &state, const std::filesystem::path &path,
                                const StartupReceivers &receivers);
void startup_handout_settings(StartupState &state, const VantrelixV4::UserSettings &settings,
                              const StartupReceivers &receivers);
// A pad hotkey binding as stored: 0 (unbound), 1..26, 100..111 and values
// above 1000 stay, anything else becomes `fallback`.
int startup_validated_pad_hotkey(int value, int fallback);

// The game's controller lock and the offline pad count.
void startup_controller_lock(StartupState &state, const StartupReceivers &receivers);
// Features that belong to mods here: the legacy values are cleared.
void startup_mod_owned_clamps(void);
// PSX_LOW_LATENCY_INPUT, PSX_VSYNC, PSX_SMOOTH_60FPS, PSX_FRAME_INTERPOLATION
// and PSX_FRAME_INTERPOLATION_FPS, in this order.
void startup_env_overrides(void);
// --memcard-dir, then the executable folder as the last default. False,
// after the message, when the folder cannot be created.
bool startup_apply_memcard_dir(StartupState &state, const std::filesystem::path &exe_dir);
// What the program cannot keep because a folder it writes to cannot be
// written (read-only, another user's): `line` names each such folder and
// what it will not keep (the settings in `exe_dir`, the memory cards, the
// save-state slots beside the cards), `osd` says it in a few words for the
// game's window. Both empty when everything is kept.
struct UnkeptFiles {
  std::string line, osd;
};
UnkeptFiles startup_unkept_files(const StartupState &state, const std::filesystem::path &exe_dir);
// Says it on standard error and keeps the line for the launcher
// (state.unkept).
void startup_note_unkept(StartupState &state, const std::filesystem::path &exe_dir);
// The game's window says it once in the run, for the cards as they are
// bound then.
void startup_show_unkept_once(const StartupState &state, const std::filesystem::path &exe_dir);

// What writes interrupted by a kill left (the program's own temporary files)
// in the folders the program writes its files to: the program's, mods/ and
// its cache, the cards', game.toml's, the diagnostics folder and the working
// folder; and the mod installs a kill cut short.
void startup_remove_stale_temp_files(const StartupState &state, const std::filesystem::path &exe_dir);
// The same in one more folder (the savestate slots', known at boot).
void startup_remove_stale_files_in(const std::filesystem::path &folder);
// The --memcard-dir folder, a relative one taken from the current folder.
std::filesystem::path startup_cli_memcard_dir(const StartupState &state);
// game_options.toml beside game.toml arms option persistence.
void startup_game_options(StartupState &state);

// Mods, the overlay worker, the launcher, the mod commit, the plugins and
// the text language. Each returns -1 to go on, else the exit code.
void startup_init_mods(StartupState &state, const std::filesystem::path &exe_dir);
void startup_start_overlay_worker(StartupState &state);
bool startup_launcher_wanted(const StartupState &state);
int startup_run_launcher(StartupState &state);
int startup_join_overlay_worker(StartupState &state);
int startup_commit_mods(StartupState &state);
void startup_activate_plugins(StartupState &state);
void startup_set_language(const StartupState &state);
