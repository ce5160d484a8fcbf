// From the mods folder to the text language: mods, the overlay bootstrap
// worker, the launcher, the mod commit and the mod plugins.
#include <SDL.h>
#include <cstdio>

#include "frontend/host_env/host_env.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/launcher/launcher_warning.h"
#include "frontend/mod_setters/mod_setters.h"
#include "frontend/startup/startup_services.h"
#include "frontend/startup/startup_steps.h"
#include "mods/runtime/mod_plugin_api.h"
#include "mods/runtime/runtime.h"
#include "text_xlate/text_xlate.h"

namespace fs = std::filesystem;

// Without a loaded game.toml the runtime still starts, with an empty id, entry 0 and an empty
// path. A failure is only printed, and start-up goes on.
void startup_init_mods(StartupState &st, const fs::path &exe_dir) {
  const VantrelixV4::GameConfig *g = st.game ? &*st.game : nullptr;
  std::string error;
  if (!VantrelixV4::mod_runtime_initialize(exe_dir / "mods", g ? g->id : std::string(),
                                           g ? g->entry_pc : 0, g ? g->exe_path : fs::path(),
                                           &error))
    std::fprintf(stderr, "vantrelix: mods unavailable: %s\n", error.c_str());
}

void startup_start_overlay_worker(StartupState &st) {
  // No thread is made here, so the later join finds nothing joinable and returns -1.
  if (!st.overlay_cache) return;
  // The worker reads only values the main thread leaves alone until the join.
  st.worker = std::thread([&st] {
    // An exception that leaves a thread's function ends the whole program, so it is carried to the
    // main thread in worker_error, which is read only after the join.
    try {
      overlay_bootstrap(st);
    } catch (...) {
      st.worker_error = std::current_exception();
    }
  });
}

int startup_join_overlay_worker(StartupState &st) {
  // Covers a worker that was never started and one already joined, so a second call returns -1
  // even after a failure was reported.
  if (!st.worker.joinable()) return -1;
  st.worker.join();
  if (!st.worker_error) return -1;
  std::exception_ptr error = st.worker_error;
  st.worker_error = nullptr;
  try {
    // An exception_ptr gives no direct access to its object; rethrowing is the way to reach the
    // message.
    std::rethrow_exception(error);
  } catch (const std::exception &e) {
    std::fprintf(stderr, "vantrelix: overlay cache init failed: %s\n", e.what());
  }
  return 1;
}

bool startup_launcher_wanted(const StartupState &st) {
  // Forcing is tested first and beats the other three, each of which is enough alone to skip the
  // launcher.
  if (st.force_launcher) return true;
  return !(st.suppress_launcher || st.skip_launcher_setting || host_env(HOST_ENV_NO_LAUNCHER));
}

int startup_run_launcher(StartupState &st) {
  if (!startup_launcher_wanted(st)) return -1;
  launcher_boot_timing_mark("host:before_sdl_init");
  // A failed SDL start skips the launcher but does not stop start-up.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) return -1;
  launcher_boot_timing_mark("host:after_sdl_init");
  const int code = launcher_handoff_run(st);
  // Codes 0 and 2 go on to the game with SDL left running.
  if (code != 1 && code != 3) return -1;
  // Destroying a thread that is still joinable ends the program, so the worker is joined before
  // this exit. Its result is ignored because the launcher's code already decides the outcome.
  startup_join_overlay_worker(st);
  SDL_Quit();
  // A player's quit (1) exits with 0, a relaunch request (3) with 1.
  return code == 1 ? 0 : 1;
}

int startup_commit_mods(StartupState &st) {
  std::string error;
  // A netplay session drops the mod selection instead of committing it, and failing to do so stops
  // start-up.
  if (st.net.enabled) {
    if (VantrelixV4::mod_runtime_clear_for_netplay(&error)) return -1;
    std::fprintf(stderr, "vantrelix: cannot clear mods for netplay: %s\n", error.c_str());
    return 1;
  }
  if (VantrelixV4::mod_runtime_commit(st.disc_path, &error)) return -1;
  std::fprintf(stderr, "vantrelix: cannot launch with selected mods: %s\n", error.c_str());
  launcher_error_box("Cannot Start With the Selected Mods",
                     ("The game cannot start with the selected mods:\n\n" + error).c_str());
  return 1;
}

void startup_activate_plugins(StartupState &st) {
  // The values of -1 mean that no mod has chosen, so they must be set before the plugins run: the
  // tests below take anything from 0 up as a choice.
  g_mod_controller_mode_override[0] = g_mod_controller_mode_override[1] = -1;
  g_mod_load_wall_multiplier = -1;
  g_mod_load_release_frames = -1;
  g_mod_disc_speed_divisor = -1;
  g_mod_disc_instant_rate = -1;
  g_turbo_load_wall_multiplier = 0;
  g_turbo_load_release_frames = 6;
  g_turbo_loads_enabled = 0;
  mod_setters_install();
  mod_runtime_activate_plugins();
  apply_netplay_local_viewport_aspect(st.net.enabled);
  for (int p = 0; p < 2; ++p)
    if (g_mod_controller_mode_override[p] >= 0)
      st.player_mode[p] = g_mod_controller_mode_override[p];
  // Turbo loading stays off, with multiplier 0 and 6 release frames, unless a plugin chose a
  // multiplier. A chosen 4 gives 4x, while a chosen 0 still enables it, uncapped.
  if (g_mod_load_wall_multiplier < 0) return;
  g_turbo_loads_enabled = 1;
  g_turbo_load_wall_multiplier = g_mod_load_wall_multiplier;
  g_turbo_load_release_frames = g_mod_load_release_frames;
  if (g_turbo_load_wall_multiplier > 0)
    std::printf("vantrelix: mod selected %dx load acceleration (%d release frames)\n",
                g_turbo_load_wall_multiplier, g_turbo_load_release_frames);
  else
    std::printf("vantrelix: mod selected uncapped load acceleration (%d release frames)\n",
                g_turbo_load_release_frames);
}

void startup_set_language(const StartupState &st) { text_xlate_set_language(st.language.c_str()); }
