/*
 * Answers the launcher's questions about a LauncherModel and applies the user's choices to it. The
 * functions that take a model accept null: they then change nothing and return zero or an empty
 * text. Restoring defaults and turning on launcher skipping go through two steps: a request raises
 * a confirm flag, and a second call carries the change out or cancels it. The name lookups at the
 * end need no model.
 */
#include "launcher/model/model.h"
#include "launcher/model/model_text.h"

#include <cstring>

void launcher_model_commit(const LauncherModel *m, VorlinLauncherCSettings *out) {
  if (m && out) *out = m->settings;
}

int launcher_model_is_psx(const LauncherModel *m) {
  return m && m->profile && m->profile->code && std::strcmp(m->profile->code, "psx") == 0;
}

const char *launcher_model_rom_path(const LauncherModel *m) { return m ? m->rom_path : ""; }

const char *launcher_model_effective_rom_path(const LauncherModel *m) {
  if (!m) return "";
  return m->patched_path[0] ? m->patched_path : m->rom_path;
}

void launcher_model_set_view(LauncherModel *m, int view) {
  if (!m || view < 0 || view > 6) return;
  // The flag lasts for one stay in view 3; a call that sets 3 again keeps it.
  if (m->view == 3 && view != 3) m->netplay_autoopen = 0;
  m->view = view;
}

void launcher_model_open_config(LauncherModel *m, int player) {
  if (!m) return;
  m->config_player = psx_clamp_int(player, 0, 7);
  m->view = 2;
}

int launcher_model_can_restore_defaults(const LauncherModel *m) { return m ? m->can_restore : 0; }

void launcher_model_request_restore_defaults(LauncherModel *m) {
  if (m && m->can_restore) m->restore_confirm = 1;
}

void launcher_model_restore_defaults(LauncherModel *m) {
  if (!m || !m->can_restore) return;
  m->settings = m->defaults;
  // The defaults may themselves hold a value outside the accepted steps, so the copy is checked: a
  // depth of 75 becomes 50, an interval of 10 becomes 15.
  const int d = m->settings.rewind_depth;
  if (d != 50 && d != 100 && d != 150 && d != 200) m->settings.rewind_depth = 50;
  const int i = m->settings.rewind_interval;
  if (i != 1 && i != 4 && i != 8 && i != 12 && i != 15) m->settings.rewind_interval = 15;
  m->restore_confirm = 0;
}

void launcher_model_cancel_restore_defaults(LauncherModel *m) {
  if (m) m->restore_confirm = 0;
}

// Turning skipping off takes effect at once; turning it on raises skip_confirm and leaves the
// setting alone until launcher_model_skip_confirm runs.
void launcher_model_request_skip_toggle(LauncherModel *m) {
  if (!m) return;
  if (m->settings.skip_launcher)
    m->settings.skip_launcher = 0;
  else
    m->skip_confirm = 1;
}

void launcher_model_skip_confirm(LauncherModel *m) {
  if (!m) return;
  m->settings.skip_launcher = 1;
  m->skip_confirm = 0;
}

void launcher_model_skip_cancel(LauncherModel *m) {
  if (m) m->skip_confirm = 0;
}

template <size_t N> static const char *name_of(const char *const (&names)[N], int i) {
  return i >= 0 && (size_t)i < N ? names[i] : "?";
}

const char *launcher_button_name(int i) {
  static const char *const k[] = {"Up", "Down", "Left", "Right", "A",     "B",
                                  "X",  "Y",    "L",    "R",     "Start", "Select"};
  return name_of(k, i);
}

const char *launcher_hotkey_name(int i) {
  static const char *const k[] = {"Fullscreen",    "Reset",          "Pause",
                                  "Pause (dimmed)", "Fast-forward",   "Window bigger",
                                  "Window smaller", "Volume up",      "Volume down",
                                  "FPS readout",    "Toggle renderer", "Solar level up",
                                  "Solar level down", "Resume live solar", "Rewind",
                                  "Save states menu"};
  return name_of(k, i);
}

const char *launcher_view_name(int i) {
  // The order is the view numbering: 2 is the page launcher_model_open_config shows, 3 is Netplay,
  // and 6 is the last number launcher_model_set_view accepts.
  static const char *const k[] = {"Dashboard", "Settings",     "Controller", "Netplay",
                                  "Mods",      "Assist Tools", "Credits"};
  return name_of(k, i);
}
