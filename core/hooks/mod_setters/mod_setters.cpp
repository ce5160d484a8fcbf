/*
 * Passes each option a plugin chooses to the installed table and hands its answer back. Values are
 * neither checked nor clamped on the way, so an entry receives them just as the plugin gave them.
 */
#include "core/hooks/mod_setters/mod_setters.h"

// Without a front end nothing can take a choice.
static int refuse_one(u32) { return 0; }
static int refuse_two(u32, u32) { return 0; }

// One refusal serves every slot of the same signature. An option left out here would be a null
// pointer, and the forwarding calls below do not test for that.
static const ModSetterHooks s_refusing = {
    .fixed_display_aspect = refuse_two,
    .adaptive_display_aspect = refuse_two,
    .native_vblank_rate = refuse_one,
    .frame_interpolation = refuse_one,
    .frame_interpolation_blend = refuse_one,
    .auto_skip_fmv = refuse_one,
    .load_acceleration = refuse_two,
    .disc_speed = refuse_two,
    .controller_mode_override = refuse_two,
};

static const ModSetterHooks *s_hooks = &s_refusing;

// Keeps the pointer, not a copy, so the table must stay alive while it is installed.
extern "C" void mod_setter_hooks_install(const ModSetterHooks *hooks) { s_hooks = hooks ? hooks : &s_refusing; }

// Before any install, a call with 16 and 9 reaches refuse_two and returns 0.
int psx_mod_set_fixed_display_aspect(u32 num, u32 den) { return s_hooks->fixed_display_aspect(num, den); }
int psx_mod_set_adaptive_display_aspect(u32 max_num, u32 max_den) {
  return s_hooks->adaptive_display_aspect(max_num, max_den);
}
int psx_mod_set_native_vblank_rate(u32 fps) { return s_hooks->native_vblank_rate(fps); }
int psx_mod_set_frame_interpolation(u32 fps) { return s_hooks->frame_interpolation(fps); }
int psx_mod_set_frame_interpolation_blend(u32 blend) { return s_hooks->frame_interpolation_blend(blend); }
int psx_mod_set_auto_skip_fmv(u32 on) { return s_hooks->auto_skip_fmv(on); }
int psx_mod_set_load_acceleration(u32 multiplier, u32 release_frames) {
  return s_hooks->load_acceleration(multiplier, release_frames);
}
int psx_mod_set_disc_speed(u32 divisor, u32 instant_budget) { return s_hooks->disc_speed(divisor, instant_budget); }
int psx_mod_set_controller_mode_override(u32 player, u32 mode) {
  return s_hooks->controller_mode_override(player, mode);
}
