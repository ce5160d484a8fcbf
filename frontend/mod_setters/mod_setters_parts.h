// Private to frontend/mod_setters.
// Inside the mod setters: the recording setters and the one table.
#pragma once

#include "core/hooks/mod_setters/mod_setters.h"
#include "frontend/mod_setters/mod_setters.h"

PSX_EXTERN_C_BEGIN

int mod_set_load_acceleration(u32 multiplier, u32 release_frames);
int mod_set_disc_speed(u32 divisor, u32 instant_budget);
int mod_set_controller_mode_override(u32 player, u32 mode);

extern const ModSetterHooks mod_setters_table;

PSX_EXTERN_C_END
