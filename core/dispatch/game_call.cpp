// The cold halves of a game call's notes: the recursion guard's report and
// the pc-0 latch.
#include "core/dispatch/game_call.h"

#include "core/irq/irq.h"
#include "platform/env/env.h"

// Starting at 0 makes the first nested dispatch (depth 1 > 0) take the guard's slow path, which
// reads the setting. Later dispatches compare against the real limit inline.
s32 g_psx_recursion_limit = 0;
static PsxEnvCache s_env_recursion = PSX_ENV_CACHE_INIT;
static int s_recursion_fired = 0;

u64 g_pczero_count = 0;
u32 g_pczero_addr = 0, g_pczero_ra = 0, g_pczero_in_exc = 0, g_pczero_dirty_safe = 0;
static int s_pczero_latched = 0;

extern "C" s32 psx_dispatch_recursion_limit(void) {
  if (!g_psx_recursion_limit)
    g_psx_recursion_limit = (s32)psx_env_number(&s_env_recursion, "PSX_RECURSION_LIMIT", 256, 32);
  return g_psx_recursion_limit;
}

extern "C" void psx_dispatch_recursion_guard(s32 depth) {
  // The call loads the limit before comparing, so with the default of 256 that first visit at
  // depth 1 reports nothing.
  if (depth > psx_dispatch_recursion_limit() && !s_recursion_fired) {
    s_recursion_fired = 1;
    trap_crash("dispatch recursion guard tripped — runaway self-call (see dispatch_depth + dirty_block cycle "
               "for the recursing PC)");
  }
}

extern "C" void psx_dispatch_note_pc_zero_slow(CPUState *cpu, u32 pc) {
  ++g_pczero_count;
  // Every occurrence is counted, but the details stay those of the first.
  if (s_pczero_latched) return;
  s_pczero_latched = 1;
  g_pczero_addr = pc;
  g_pczero_ra = cpu->gpr[31];
  g_pczero_in_exc = (u32)psx_get_in_exception();
  g_pczero_dirty_safe = g_dirty_safe_resume_pc;
}
