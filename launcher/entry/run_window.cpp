/*
 * Opens the window, fills a model, runs the interface until it ends and turns its end code into
 * the caller's result. The model outlives the window, because the settings and the disc path are
 * taken from it after the close. A relaunch path is kept in a static buffer, since the caller asks
 * for it only after the run has returned.
 */
#include <cstdio>
#include <memory>

#include "launcher/binds/binds.h"
#include "launcher/entry/entry.h"
#include "launcher/model/model.h"
#include "launcher/netplay/netplay.h"
#include "launcher/theme/theme.h"
#include "launcher/ui/ui.h"
#include "launcher/window/window.h"

namespace {
char s_relaunch_exe[512] = "";
}

extern "C" {

int vorlin_launcher_run_window(const char *title, VorlinLauncherCSettings *settings,
                               const VorlinLauncherCHost *host, void *, const char *rom_path,
                               char *out_rom_path, size_t out_size) {
  // Cleared first, so that a path from an earlier run is never handed out after this one.
  s_relaunch_exe[0] = '\0';
  launcher_boot_timing_mark("vui:run_window:enter");
  LauncherWindow win{};
  if (!launcher_platform_open(&win, title, 1100, 880)) return 2;
  // The model is large: keep it off the stack.
  auto m = std::make_unique<LauncherModel>();
  launcher_model_init(m.get(), settings, host, rom_path);
  np_start(m.get());
  launcher_binds_load(m.get(), host ? host->config_ini_path : nullptr,
                      host ? host->keybinds_path : nullptr);
  launcher_boot_timing_mark("vui:model+binds_ready");
  const LauncherTheme theme = launcher_theme_for_platform(host ? host->platform_code : nullptr);
  const int end = launcher_backend_run(&win, m.get(), &theme);
  launcher_platform_close(&win);
  // Any other end returns before the commit, leaving the caller's settings and disc path
  // untouched.
  if (end != 1 && end != 3) return 1;
  if (settings) launcher_model_commit(m.get(), settings);
  if (out_rom_path && out_size) {
    const char *path = launcher_model_effective_rom_path(m.get());
    std::snprintf(out_rom_path, out_size, "%s", path ? path : "");
  }
  if (end == 1) return 0;
  if (m->relaunch_exe[0]) std::snprintf(s_relaunch_exe, sizeof s_relaunch_exe, "%s", m->relaunch_exe);
  return 3;
}

int vorlin_launcher_relaunch_exe(char *buf, size_t size) {
  if (!buf || size == 0 || !s_relaunch_exe[0]) return 0;
  std::snprintf(buf, size, "%s", s_relaunch_exe);
  return 1;
}

} // extern "C"
