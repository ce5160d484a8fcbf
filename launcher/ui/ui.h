// The launcher's Dear ImGui back end: the frame loop that owns the ImGui
// context while the launcher is on screen, and the page it draws.
#pragma once

#include "launcher/model/model.h"
#include "launcher/theme/theme.h"
#include "launcher/window/window.h"

// Shared with the drawing code for one run of the loop: the theme, and the
// gamepads polled this frame.
extern const LauncherTheme *g_th;
extern LauncherGamepadEntry g_pads[LAUNCHER_MAX_GAMEPADS];
extern int g_pad_count;

const char *launcher_backend_name();
// Runs frames until the model asks to end; returns its end request (1 play,
// 2 quit, 3 relaunch).
int launcher_backend_run(LauncherWindow *win, LauncherModel *m, const LauncherTheme *theme);
// One frame of the launcher's page.
void draw_ui(LauncherModel *m, const LauncherTheme *theme, float width);
