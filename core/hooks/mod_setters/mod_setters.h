// The front end's options that mod plugins may choose while they are
// activated. The entry points go to the table the front end installs at
// start-up; until then they reject everything and change nothing.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Each returns 1 when it took the values, 0 when it rejected them.
int psx_mod_set_fixed_display_aspect(u32 num, u32 den);
int psx_mod_set_adaptive_display_aspect(u32 max_num, u32 max_den);
int psx_mod_set_native_vblank_rate(u32 fps);
int psx_mod_set_frame_interpolation(u32 fps);
int psx_mod_set_frame_interpolation_blend(u32 blend);
int psx_mod_set_auto_skip_fmv(u32 on);
int psx_mod_set_load_acceleration(u32 multiplier, u32 release_frames);
int psx_mod_set_disc_speed(u32 divisor, u32 instant_budget);
int psx_mod_set_controller_mode_override(u32 player, u32 mode);

typedef struct ModSetterHooks {
  int (*fixed_display_aspect)(u32 num, u32 den);
  int (*adaptive_display_aspect)(u32 max_num, u32 max_den);
  int (*native_vblank_rate)(u32 fps);
  int (*frame_interpolation)(u32 fps);
  int (*frame_interpolation_blend)(u32 blend);
  int (*auto_skip_fmv)(u32 on);
  int (*load_acceleration)(u32 multiplier, u32 release_frames);
  int (*disc_speed)(u32 divisor, u32 instant_budget);
  int (*controller_mode_override)(u32 player, u32 mode);
} ModSetterHooks;

// Every entry must be set; null puts the rejecting table back.
void mod_setter_hooks_install(const ModSetterHooks *hooks);

PSX_EXTERN_C_END
