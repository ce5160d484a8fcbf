// Public header of frontend/startup.
// Services of other subsystems that start-up calls, each defined by its
// owner.
#pragma once

#include "core/netplay/netplay.h"
#include "debug/crash/crash.h"
#include "core/types/types.h"
#include "core/irq/irq.h"
#include "mods/runtime/runtime.h"

#ifdef __cplusplus
#include <string>
#endif

PSX_EXTERN_C_BEGIN

// Reads PSX_PRECISE_SLICE.
void psx_precise_slice_init_from_env(void);

// Prints a start-up timing mark when PSX_LAUNCHER_BOOT_TIMING asks for it
// (built by the launcher).
void launcher_boot_timing_mark(const char *label);

// The split-screen viewport of a netplay session: off without a session, a
// vertical split or an aspect; else the GPU crops to the local slot and the
// presentation takes 16:9 (1), 21:9 (2) or 16:9 adapting up to 21:9 (3).
void apply_netplay_local_viewport_aspect(int netplay_enabled);

PSX_EXTERN_C_END

#ifdef __cplusplus
struct StartupState;
// The overlay capture store, loader and autocompile set-up, run on the
// start-up worker thread; throws on failure.
void overlay_bootstrap(const StartupState &state);
// The launcher hand-off: 0 play with the player's choices, 1 the player
// quit, 2 no launcher (continue unchanged), 3 relaunch requested.
int launcher_handoff_run(StartupState &state);
#endif
