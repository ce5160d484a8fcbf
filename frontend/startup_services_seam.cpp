#include "frontend/startup_services.h"

#include <cstdio>
#include <cstring>

// SEAM: mod_runtime replaces this
int g_mod_controller_mode_override[2] = {-1, -1};
int g_mod_load_wall_multiplier = -1;
int g_mod_load_release_frames = -1;
int g_mod_disc_speed_divisor = -1;
int g_mod_disc_instant_rate = -1;

// SEAM: mod_runtime replaces this
void mod_runtime_activate_plugins(void) {}

namespace VantrelixV4 {

// SEAM: mod_runtime replaces this
bool mod_runtime_initialize(const std::filesystem::path &, const std::string &, uint32_t,
                            const std::filesystem::path &, std::string *) {
  return true;
}

// SEAM: mod_runtime replaces this
bool mod_runtime_commit(const std::filesystem::path &, std::string *) { return true; }

// SEAM: mod_runtime replaces this
bool mod_runtime_clear_for_netplay(std::string *) { return true; }

} // namespace VantrelixV4
