// The setters whose choices start-up applies once every plugin has run: load
// acceleration, disc speed and the controller-mode override.
#include "frontend/mod_setters/mod_setters_parts.h"

#include <cstdio>

// The limits in the setters keep a caller's value from ever being stored as -1.
int g_mod_controller_mode_override[2] = {-1, -1};
int g_mod_load_wall_multiplier = -1;
int g_mod_load_release_frames = -1;
int g_mod_disc_speed_divisor = -1;
int g_mod_disc_instant_rate = -1;

// Stores both values or neither. 0 passes for each and counts as a choice, unlike -1.
int mod_set_load_acceleration(u32 multiplier, u32 release_frames) {
  if (multiplier > 1024 || release_frames > 60) {
    std::fprintf(stderr, "vantrelix: mod rejected load acceleration (multiplier %u, release frames %u)\n",
                 multiplier, release_frames);
    return 0;
  }
  g_mod_load_wall_multiplier = (int)multiplier;
  g_mod_load_release_frames = (int)release_frames;
  return 1;
}

int mod_set_disc_speed(u32 divisor, u32 instant_budget) {
  // Two forms are accepted: a divisor of 1 to 1024, whose budget is ignored, or divisor 0 with a
  // budget of 1 to 256. So (4, 99) stores 4 and -1, (0, 8) stores 0 and 8, and (0, 0) is refused.
  const bool divided = divisor >= 1 && divisor <= 1024;
  const bool instant = divisor == 0 && instant_budget >= 1 && instant_budget <= 256;
  if (!divided && !instant) {
    std::fprintf(stderr, "vantrelix: mod rejected disc speed (divisor %u, instant budget %u)\n", divisor,
                 instant_budget);
    return 0;
  }
  g_mod_disc_speed_divisor = (int)divisor;
  // Writing -1 drops an instant rate left by an earlier call.
  g_mod_disc_instant_rate = instant ? (int)instant_budget : -1;
  return 1;
}

int mod_set_controller_mode_override(u32 player, u32 mode) {
  // Must come before the store, as player indexes a two-entry array.
  if (player > 1 || mode > 2) {
    std::fprintf(stderr, "vantrelix: mod rejected controller-mode override (player %u, mode %u)\n", player,
                 mode);
    return 0;
  }
  g_mod_controller_mode_override[player] = (int)mode;
  return 1;
}
