/*
 * Plays a semicolon-separated list of commands from the environment, so the launcher can run
 * unattended. Initialisation splits the text once, and each later step either uses up one frame of
 * waiting or runs one command against the window and model. When the list is used up, the
 * following step requests exit. All state sits in one static record, so there is a single script
 * per process.
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "launcher/script/script.h"
#include "platform/env/env.h"

namespace {

constexpr int kMaxCommands = 64;

// The command pointers point into `text`, so a copy of a filled Script would still refer to the
// original's buffer.
struct Script {
  char text[2048];
  const char *commands[kMaxCommands];
  int count, next, wait;
  bool active;
};
Script s_script = {};

// Decimal number; anything that does not parse reads as 0.
int number(const char *s) { return static_cast<int>(std::strtol(s, nullptr, 10)); }

// `rest` is written only on a match.
bool starts(const char *s, const char *prefix, const char **rest) {
  const size_t n = std::strlen(prefix);
  if (std::strncmp(s, prefix, n) != 0) return false;
  *rest = s + n;
  return true;
}

void set_view(LauncherModel *m, const char *name) {
  struct View {
    const char *name;
    int view;
  } const views[] = {{"dashboard", 0}, {"settings", 1}, {"controller", 2},
                     {"assist_tools", 5}, {"credits", 6}};
  for (const View &v : views)
    if (std::strcmp(name, v.name) == 0) launcher_model_set_view(m, v.view);
}

void press(const char *name) {
  if (std::strcmp(name, "escape") == 0) {
    synth_key(SDLK_ESCAPE);
    return;
  }
  const SDL_Keycode key = SDL_GetKeyFromName(name);
  if (key == SDLK_UNKNOWN)
    std::fprintf(stderr, "[dbg] unknown key: %s\n", name);
  else
    synth_key(key);
}

void run(LauncherWindow *win, LauncherModel *m, const char *cmd) {
  const char *arg = nullptr;
  if (starts(cmd, "view:", &arg)) {
    set_view(m, arg);
  } else if (starts(cmd, "player:", &arg)) {
    const int p = number(arg);
    // Clamped to 0..7: "player:9" selects 7, and "player:abc" parses as 0.
    m->config_player = p < 0 ? 0 : p > 7 ? 7 : p;
  } else if (starts(cmd, "capbtn:", &arg)) {
    launcher_model_begin_capture(m, number(arg));
  } else if (starts(cmd, "caphk:", &arg)) {
    launcher_model_begin_hk_capture(m, number(arg));
  } else if (starts(cmd, "size:", &arg)) {
    int w = 0, h = 0;
    if (std::sscanf(arg, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && win && win->window) {
      SDL_SetWindowSize(win->window, w, h);
      launcher_platform_refresh_metrics(win);
    }
  } else if (starts(cmd, "click:", &arg)) {
    float x = 0.0f, y = 0.0f;
    if (std::sscanf(arg, "%f,%f", &x, &y) == 2) synth_click(win, x, y);
  } else if (starts(cmd, "key:", &arg)) {
    press(arg);
  } else if (starts(cmd, "wait:", &arg)) {
    const int n = number(arg);
    // "wait:2" makes the next two steps idle, and the third runs the following command. Negative
    // counts become 0.
    s_script.wait = n > 0 ? n : 0;
  } else if (starts(cmd, "shot:", &arg)) {
    // Uses the size in pixels rather than window units, because the capture reads the frame
    // buffer.
    if (win) launcher_capture_png(arg, win->pixel_width, win->pixel_height);
  } else if (std::strcmp(cmd, "quit") == 0) {
    m->exit_request = 2;
  } else {
    std::fprintf(stderr, "[dbg] unknown command: %s\n", cmd);
  }
}

} // namespace

void launcher_debug_init() {
  s_script = Script{};
  const char *env = psx_env_value("ZAD_SCRIPT");
  if (!env) return;
  // Text beyond 2047 characters is cut off, which can shorten the last command.
  std::snprintf(s_script.text, sizeof s_script.text, "%s", env);
  char *save = nullptr;
  // strtok_r cuts the buffer in place and skips empty pieces. Commands after the 64th are dropped,
  // and a ";" can't be part of an argument.
  for (char *tok = strtok_r(s_script.text, ";", &save); tok && s_script.count < kMaxCommands;
       tok = strtok_r(nullptr, ";", &save)) {
    while (*tok == ' ') ++tok;
    if (*tok) s_script.commands[s_script.count++] = tok;
  }
  s_script.active = s_script.count > 0;
  if (s_script.active) std::fprintf(stderr, "[dbg] script: %d commands\n", s_script.count);
}

bool launcher_debug_active() { return s_script.active; }

int launcher_debug_command_count() { return s_script.count; }

void launcher_debug_step(LauncherWindow *win, LauncherModel *m) {
  // Once an exit has been requested, by the script or otherwise, no further command runs.
  if (!s_script.active || !m || m->exit_request != 0) return;
  if (s_script.wait > 0) {
    --s_script.wait;
    return;
  }
  if (s_script.next >= s_script.count) {
    m->exit_request = 2;
    return;
  }
  run(win, m, s_script.commands[s_script.next++]);
}
