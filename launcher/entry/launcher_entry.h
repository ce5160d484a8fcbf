// Small entry points of the launcher that `main` calls around the launcher
// run: the SDL hand-over choice and the start-up timing trace.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Non-zero: closing the launcher window leaves SDL running for the host.
void vorlin_launcher_set_preserve_sdl(int preserve);
int vorlin_launcher_preserve_sdl(void);

// One start-up timing line on standard error when the timing switch is on.
void launcher_boot_timing_mark(const char *label);

#ifdef __cplusplus
}
#endif
