#include "frontend/startup_services.h"

#include <cstdio>
#include <cstring>

// SEAM: codegen_host replaces this
void psx_game_codegen_forward_if_built(int, char **) {}

// SEAM: mod_runtime replaces this
int g_mod_controller_mode_override[2] = {-1, -1};
int g_mod_load_wall_multiplier = -1;
int g_mod_load_release_frames = -1;
int g_mod_disc_speed_divisor = -1;
int g_mod_disc_instant_rate = -1;

// SEAM: mod_runtime replaces this
void mod_runtime_activate_plugins(void) {}
