/*
 * Supplies do-nothing defaults; the empty path makes boot_run mount the chosen disc.
 */
#include "frontend/boot_services.h"

#include "frontend/bios_check.h"

// SEAM: mod_runtime replaces this
void mod_runtime_enable_disc_patches(void) {}
std::filesystem::path VantrelixV4::mod_runtime_effective_disc_path() { return {}; }

