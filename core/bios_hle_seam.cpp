// SEAM: core-hle replaces this file.
// Neither tier exists yet, so the hook is never installed.
#include "core/bios_hle.h"

int (*g_psx_bios_hle_hook)(CPUState *, u32) = nullptr;

extern "C" void psx_bios_hle_configure(int, int) { g_psx_bios_hle_hook = nullptr; }
