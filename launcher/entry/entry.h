// Small entry points of the launcher that `main` calls around the launcher
// run: the SDL hand-over choice and the start-up timing trace.
#pragma once

#include <stddef.h>

#include "frontend/launcher/launcher.h"

#ifdef __cplusplus
extern "C" {
#endif

// Non-zero: closing the launcher window leaves SDL running for the host.
void vorlin_launcher_set_preserve_sdl(int preserve);
int vorlin_launcher_preserve_sdl(void);

// One start-up timing line on standard error when the timing switch is on.
void launcher_boot_timing_mark(const char *label);

// Runs the launcher window once: 0 play, 1 closed, 2 no window, 3 relaunch
// after a rebuild. `settings` is written back on play and relaunch only.
int vorlin_launcher_run_window(const char *title, VorlinLauncherCSettings *settings,
                               const VorlinLauncherCHost *host, void *reserved,
                               const char *rom_path, char *out_rom_path, size_t out_size);
// The program to start after result 3; 0 when there is none.
int vorlin_launcher_relaunch_exe(char *buf, size_t size);

#ifdef __cplusplus
}
#endif
