#include "frontend/boot_services.h"

#include "frontend/bios_check.h"

// SEAM: rewind replaces this
void psx_rewind_set_depth(int) {}
void psx_rewind_set_interval(int) {}
void psx_rewind_configure(u32, u32) {}
void psx_rewind_shutdown(void) {}

// SEAM: selfcheck replaces this
void psx_selfcheck_init(CPUState *, u32, u32) {}

// SEAM: mod_runtime replaces this
void mod_runtime_enable_disc_patches(void) {}
std::filesystem::path VantrelixV4::mod_runtime_effective_disc_path() { return {}; }

// SEAM: launcher_handoff replaces this
const char *g_lnch_argv0 = nullptr;
