// SEAM: core-dirty replaces this
// No interpreter yet, so nothing is pending.
#include "core/dirty_ram.h"

extern "C" void dirty_ram_ld_delay_discard(void) {}
extern "C" void dirty_ram_irq_ambient_resync_after_restore(void) {}
