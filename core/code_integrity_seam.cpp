// SEAM: core-interp replaces this file.
// Nothing is tracked yet, so every store leaves the native code trusted.
#include "core/code_integrity.h"

extern "C" void dirty_ram_reset_for_boot(void) {}
extern "C" void psx_kernel_bless_reset_for_boot(void) {}
extern "C" void dirty_ram_note_cpu_store(u32, u32, u32) {}
extern "C" void dirty_ram_mark_executable_range(u32, u32) {}
