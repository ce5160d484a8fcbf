// The layers between settings.toml and the launcher: the controller lock,
// the mod-owned clamps, the environment overrides, --memcard-dir and the
// game options.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "config/game_options/game_options.h"
#include "frontend/host_env/host_env.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/runtime_paths/runtime_paths.h"
#include "frontend/startup/startup_steps.h"
#include "mods/store/store.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/env/env.h"
#include "platform/paths/paths.h"
#include "platform/verbose/verbose.h"

namespace fs = std::filesystem;

void startup_controller_lock(StartupState &st, const StartupReceivers &r) {
  const VantrelixV4::GameConfig *g = st.game ? &*st.game : nullptr;
  // Limits the pad count to 1 or 2: players = 0 gives 1, players = 4 gives 2, and no game gives 1.
  g_offline_pad_count = !g ? 1 : (g->players < 1 ? 1 : (g->players > 2 ? 2 : g->players));
  // The lock puts back game.toml's modes over whatever settings.toml stored for player 1, and
  // leaves the saved player 2 mode unapplied.
  if (g && g->runtime.lock_mode) {
    st.player_mode[0] = st.game_player_mode[0];
    st.player_mode[1] = st.game_player_mode[1];
    // With both players locked to mode 2, analog multitap is turned off in the state and in the
    // SIO service together, because the settings hand-out may have turned both on.
    if (st.player_mode[0] == 2 && st.player_mode[1] == 2) {
      st.multitap_analog = false;
      r.sio_multitap_analog(0);
      st.locked_to_mode2 = true;
    }
  } else if (st.settings_player2_mode) {
    // The held-back player 2 mode takes effect only here, once it is known that no lock applies.
    st.player_mode[1] = *st.settings_player2_mode;
  }
}

// Runs after the settings hand-out, which writes these globals, and before the environment
// overrides, so a frame interpolation value from the environment still counts.
void startup_mod_owned_clamps(void) {
  if (g_auto_skip_fmv != 0) {
    std::printf("vantrelix: Skip FMVs is mod-owned on PSX; ignoring the legacy Settings value\n");
    g_auto_skip_fmv = 0;
  }
  if (g_turbo_loads_enabled != 0) {
    std::printf("vantrelix: Turbo loads is mod-owned on PSX; ignoring the legacy value\n");
    g_turbo_loads_enabled = 0;
  }
  // Either value being set clears both, so no rate is left behind with the feature off.
  if (g_frame_interpolation != 0 || g_frame_interpolation_fps != 0) {
    std::printf("vantrelix: Frame interpolation is mod-owned for this title; ignoring the legacy "
                "Settings value\n");
    g_frame_interpolation = 0;
    g_frame_interpolation_fps = 0;
  }
  // Compares the two numbers and not their ratio, so 8:6 is also rewritten to 4:3 and reported.
  if (g_video_aspect_num != 4 || g_video_aspect_den != 3) {
    std::printf("vantrelix: widescreen is mod-owned on PSX; clamping display aspect %d:%d -> 4:3\n",
                g_video_aspect_num, g_video_aspect_den);
    g_video_aspect_num = 4;
    g_video_aspect_den = 3;
  }
}

// An unset variable leaves the earlier layers' value alone, while one that parses to 0 turns the
// on/off features off.
void startup_env_overrides(void) {
  if (const char *v = host_env(HOST_ENV_LOW_LATENCY_INPUT)) g_low_latency_input = psx_env_parse_int(v) != 0;
  if (const char *v = host_env(HOST_ENV_VSYNC)) g_video_vsync = psx_env_parse_int(v);
  if (const char *v = host_env(HOST_ENV_SMOOTH_60FPS)) g_smooth_60fps = psx_env_parse_int(v) != 0;
  if (const char *v = host_env(HOST_ENV_FRAME_INTERPOLATION))
    g_frame_interpolation = psx_env_parse_int(v) != 0;
  if (const char *v = host_env(HOST_ENV_FRAME_INTERPOLATION_FPS)) {
    const int fps = psx_env_parse_int(v);
    // Accepts 0 or a rate of at least 90. A value such as 60 is dropped silently and the previous
    // rate stays.
    if (fps == 0 || fps >= 90) g_frame_interpolation_fps = fps;
  }
}

fs::path startup_cli_memcard_dir(const StartupState &st) {
  // Normalising works on the text alone, so "cards/../saves" becomes "saves" without a look at the
  // disk. The caller checks that the option was given.
  return path_absolute_or_same(st.cli_memcard_dir).lexically_normal();
}

bool startup_apply_memcard_dir(StartupState &st, const fs::path &exe_dir) {
  if (st.cli_memcard_dir) {
    const fs::path dir = startup_cli_memcard_dir(st);
    st.memcard_dir = dir;
    // Card paths from the earlier layers would keep pointing outside the folder named on the
    // command line, so both are emptied.
    st.card_path[0].clear();
    st.card_path[1].clear();
    std::error_code ec;
    // Must be asked before the folder is made, or it would read as existing every time. The link
    // itself is examined, so a dangling link counts as existing.
    const bool existed = fs::exists(fs::symlink_status(dir, ec));
    char why[512];
    if (plat_make_folders(dir.c_str(), why, sizeof why) != 0) {
      std::fprintf(stderr, "vantrelix: cannot create --memcard-dir %s: %s\n", dir.string().c_str(), why);
      return false;
    }
    // A mistyped folder would otherwise grow a new tree unnoticed.
    if (!existed) std::fprintf(stderr, "vantrelix: --memcard-dir %s did not exist; created it\n", dir.string().c_str());
    plat_verbose("vantrelix: CLI writable-state directory = %s\n", dir.string().c_str());
  }
  // Reached with an empty path only when no layer named a folder.
  if (st.memcard_dir.empty()) st.memcard_dir = exe_dir;
  return true;
}

void startup_remove_stale_files_in(const fs::path &folder) {
  // An empty path stands for the current folder. Only a positive count is reported.
  const int removed = plat_remove_stale_temp_files(folder.empty() ? "." : folder.c_str());
  if (removed > 0)
    plat_verbose("vantrelix: removed %d unfinished temporary file(s) from %s\n", removed, folder.c_str());
}

void startup_remove_stale_temp_files(const StartupState &st, const fs::path &exe_dir) {
  const fs::path mods = exe_dir / "mods";
  std::vector<fs::path> folders = {exe_dir, mods, mods / "cache", st.memcard_dir, plat_diag_dir(), "."};
  // A card may lie outside the memory-card folder, so its own parent folder is added. Relative
  // card paths are made absolute first.
  for (const fs::path &card : st.card_path)
    if (!card.empty()) folders.push_back(path_absolute_or_same(card).parent_path());
  if (g_active_config_path) folders.push_back(fs::path(g_active_config_path).parent_path());
  std::vector<fs::path> swept;
  for (const fs::path &f : folders) {
    // Folders are compared in absolute, normalised form, so "." and the executable folder count as
    // one when the program is run from there, and each is swept once.
    const fs::path folder = path_absolute_or_same(f.empty() ? fs::path(".") : f).lexically_normal();
    if (std::find(swept.begin(), swept.end(), folder) != swept.end()) continue;
    swept.push_back(folder);
    startup_remove_stale_files_in(folder);
  }
  if (const int removed = VantrelixV4::remove_abandoned_installs(mods))
    plat_verbose("vantrelix: removed %d unfinished mod install(s) from %s\n", removed, mods.c_str());
}

// The id names a file in the memory-card folder; one that would reach
// outside it falls back to the plain name.
static std::string options_file_stem(const std::string &id) {
  // An id with a slash or backslash, such as "a/b", becomes "game", as do an empty id, "." and
  // "..". An id such as "abc" is kept.
  if (id.empty() || id == "." || id == ".." || id.find_first_of("/\\") != std::string::npos)
    return "game";
  return id;
}

static int32_t clamp32(int64_t v) {
  // The limits are tested in 64 bits before the cast: 3000000000 becomes 2147483647 instead of
  // wrapping to a negative number.
  return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : (int32_t)v);
}

// Needs the memory-card folder settled first, because the values file is placed in it. The config
// path is read without a test, so it must be set whenever a game is.
void startup_game_options(StartupState &st) {
  if (!st.game) return;
  VantrelixV4::GameOptions options;
  // A file that cannot be loaded costs only option persistence; start-up continues.
  try {
    options = VantrelixV4::load_game_options(st.game_config_path->parent_path() /
                                             "game_options.toml");
  } catch (const std::exception &e) {
    std::fprintf(stderr, "vantrelix: game_options.toml ignored: %s\n", e.what());
    return;
  }
  if (options.options.empty()) return;
  std::vector<uint32_t> addrs;
  std::vector<uint8_t> sizes;
  std::vector<const char *> names;
  std::vector<int32_t> mins, maxs;
  // Builds parallel arrays, where one index means the same option in all five, so every pass must
  // push to each of them.
  for (const VantrelixV4::GameOption &o : options.options) {
    addrs.push_back(o.addr);
    sizes.push_back((uint8_t)o.size);
    // Points into the option's own string, so `options` must stay alive and unchanged until the
    // configure call below has returned.
    names.push_back(o.name.c_str());
    // An option without a range gets the full int range, which excludes no 32-bit value.
    mins.push_back(o.has_range ? clamp32(o.min) : INT_MIN);
    maxs.push_back(o.has_range ? clamp32(o.max) : INT_MAX);
  }
  // With the id "abc" the file is abc.options in the memory-card folder.
  const std::string values =
      (st.memcard_dir / (options_file_stem(st.game->id) + ".options")).string();
  const int count = (int)addrs.size();
  game_options_configure(values.c_str(), addrs.data(), sizes.data(), names.data(), mins.data(),
                         maxs.data(), count);
  plat_verbose("vantrelix: game options persistence armed (%d field(s)) -> %s\n", count,
               values.c_str());
}
