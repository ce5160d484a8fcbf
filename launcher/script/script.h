// Unattended runs: a short script of launcher commands from ZAD_SCRIPT,
// one command per frame.
#pragma once

#include "launcher/model/model.h"
#include "launcher/window/window.h"

void launcher_debug_init();
bool launcher_debug_active();
// The number of commands the script holds.
int launcher_debug_command_count();
void launcher_debug_step(LauncherWindow *win, LauncherModel *m);

// The current frame buffer as a PNG file.
bool launcher_capture_png(const char *path, int width, int height);
// Synthetic input pushed into SDL's queue.
void synth_click(LauncherWindow *win, float x, float y);
void synth_key(int key);
