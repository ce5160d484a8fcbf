// SEAM: core-dirty replaces this
// No dirty-RAM dispatch yet, so no interrupt bookkeeping is kept.
#include "core/dirty_ram.h"

#include "core/dispatch_game.h"

extern "C" void dirty_ram_irq_ambient_resync_after_restore(void) {}

// SEAM: core-dirty replaces this
// Only intact compiled game text runs; no overlay module, no interpreter.
extern "C" int dirty_ram_dispatch(CPUState *cpu, u32 pc, u32) {
  return psx_game_text_native_ok(pc) && psx_dispatch_game_compiled(cpu, pc);
}

// SEAM: core-dirty replaces this
// No dirty-RAM dispatch runs, so the flags stay at rest.
s32 g_dirty_interp_active = 0;
s32 g_exec_phase = 0;
s32 g_cosim_dirty_pump_site = 0;
