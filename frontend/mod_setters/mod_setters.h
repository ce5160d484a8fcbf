// The front end's side of the mod option setters (core/hooks/mod_setters/mod_setters.h):
// the choices start-up applies after the plugins have been activated.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// -1 means "no choice"; start-up resets them before each activation.
extern int g_mod_controller_mode_override[2]; // 0 hybrid, 1 analog, 2 digital
extern int g_mod_load_wall_multiplier;
extern int g_mod_load_release_frames;
extern int g_mod_disc_speed_divisor;
extern int g_mod_disc_instant_rate;

// Hands the setters to the plugins.
void mod_setters_install(void);

PSX_EXTERN_C_END
