// The built-in precise-geometry enhancement.
#include "mods/runtime/mod_plugin_api.h"

#include "core/gte/gte.h"
#include "gpu/gpu_texture_correction.h"
#include "mods/registry/registry.h"
#include "mods/runtime/builtin_options.h"

namespace {

// Both corrections go on whatever the options say; the CPU mode alone depends on one.
void builtin_pgxp_activate() {
  gte_geometry_correction_set(1);
  gpu_texture_correction_set(1);
  // Writes 0 as well as 1, so a mode set earlier does not linger.
  pgxp_set_cpu_mode(VantrelixV4::builtin_option_on("psx.enhancement.pgxp", "pgxp", "cpu_mode") ? 1 : 0);
}

} // namespace

void psx_register_builtin_pgxp_plugin(void) {
  VantrelixV4::mod_register_activation_plugin("psx.pgxp", builtin_pgxp_activate);
}
