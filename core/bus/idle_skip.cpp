// The idle-loop detector. A pattern is one check location seen again with
// no store, no I/O access, HI/LO unchanged and the registers either
// unchanged or with one counter going down by one; after four equal passes
// in a row guest time jumps to the first pass boundary past the next
// enabled interrupt.
#include "core/cpu/idle_skip.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/exec_mode.h"
#include "core/irq/irq.h"
#include "core/types/types.h"
#include "core/netplay/netplay.h"
#include "platform/env/env.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"

#include <string.h>

#define IDLE_NO_PATTERN (-2)
#define IDLE_NO_CHANGE (-1)

u64 g_idle_skip_count;
u64 g_idle_skip_cycles;
u32 g_idle_skip_last_pc;
u32 g_idle_skip_last_quantum;
s32 g_idle_note_suppress;
int g_idle_skip_enabled = 0;

static u32 s_idle_pc;
static bool s_idle_have_snap;
static u32 s_idle_gpr[32];
static u32 s_idle_hi, s_idle_lo;
static u64 s_idle_last_cycle;
static u64 s_idle_last_stores;
static u64 s_idle_last_mmio;
static u32 s_idle_quantum;
static s32 s_idle_progress_reg = IDLE_NO_PATTERN;
static s32 s_idle_progress_delta;
static u32 s_idle_streak;

static void clear_pattern(void) {
  s_idle_streak = 0;
  s_idle_quantum = 0;
  s_idle_progress_reg = IDLE_NO_PATTERN;
  s_idle_progress_delta = 0;
}

static void forget(void) {
  s_idle_pc = 0;
  s_idle_have_snap = false;
  clear_pattern();
}

static void take_snapshot(const CPUState *cpu) {
  memcpy(&s_idle_gpr[1], &cpu->gpr[1], 31 * sizeof(u32));
  s_idle_hi = cpu->hi;
  s_idle_lo = cpu->lo;
  s_idle_have_snap = true;
}

static void save_counters(u64 now) {
  s_idle_last_cycle = now;
  s_idle_last_stores = g_guest_store_count;
  s_idle_last_mmio = g_mmio_access_count;
}

extern "C" void psx_idle_detector_reset(u64 now) {
  forget();
  s_idle_last_cycle = now;
}

static int switch_on(void) {
  // The front end sets the switch from its settings; -1 leaves it to the
  // environment.
  if (g_idle_skip_enabled < 0) {
    static PsxEnvCache s_env = PSX_ENV_CACHE_INIT;
    g_idle_skip_enabled = psx_env_on_if_1(&s_env, "PSX_IDLE_SKIP");
  }
  return g_idle_skip_enabled;
}

extern "C" int psx_idle_skip_is_enabled(void) {
  if (psx_netplay_active() || psx_selfcheck_enabled()) return 0;
  return switch_on();
}

static u32 min_u32(u32 a, u32 b) { return a < b ? a : b; }

// Cycles to the nearest interrupt that I_MASK lets through.
static u32 machine_horizon(void) {
  const u32 m = g_i_mask;
  const PsxIrqDevices *dev = g_irq_devices;
  u32 h = interrupts_cycles_to_vblank();
  h = min_u32(h, timers_cycles_to_irq(m));
  h = min_u32(h, dev->cdrom_cycles_to_irq(m));
  h = min_u32(h, dev->dma_cycles_to_deliverable_irq(m));
  return min_u32(h, dev->sio_cycles_to_irq(m));
}

static PsxIdleHorizonFn s_horizon = machine_horizon;

extern "C" void psx_idle_horizon_install(PsxIdleHorizonFn horizon) {
  s_horizon = horizon ? horizon : machine_horizon;
}

static u32 idle_horizon(void) {
  const u32 h = s_horizon();
  return h ? h : 1;
}

// Progress register of this pass: -1 nothing changed, r one counter that
// went down by one, -2 anything else. *delta gets the change.
static s32 measure(const CPUState *cpu, s32 *delta) {
  *delta = 0;
  if (cpu->hi != s_idle_hi || cpu->lo != s_idle_lo) return IDLE_NO_PATTERN;
  int changed = 0;
  s32 reg = IDLE_NO_CHANGE;
  for (int r = 1; r < 32; ++r) {
    if (cpu->gpr[r] == s_idle_gpr[r]) continue;
    if (++changed > 1) return IDLE_NO_PATTERN;
    reg = r;
  }
  if (changed == 0) return IDLE_NO_CHANGE;
  *delta = (s32)(cpu->gpr[reg] - s_idle_gpr[reg]);
  return *delta == -1 ? reg : IDLE_NO_PATTERN;
}

static void skip(CPUState *cpu, u32 pc, u32 q, s32 reg, u32 horizon) {
  u32 n = horizon / q + (horizon % q != 0);
  u32 v = 0;
  if (reg > 0) {
    v = cpu->gpr[reg];
    n = min_u32(n, v ? v - 1 : 0);
  }
  if (n == 0) return;
  const u64 x = (u64)n * q;
  if (x > PSX_IDLE_MAX_SKIP) return;
  if (reg > 0) cpu->gpr[reg] = v - n;
  ++g_idle_skip_count;
  g_idle_skip_cycles += x;
  g_idle_skip_last_pc = pc;
  g_idle_skip_last_quantum = q;
  psx_advance_cycles((u32)x);
  s_idle_streak = 0;
  take_snapshot(cpu);
  save_counters(psx_cycle_count);
}

extern "C" void psx_idle_note_check(CPUState *cpu, u32 pc) {
  if (g_ls_replay_active || g_idle_note_suppress || !psx_idle_skip_is_enabled()) return;
  if (pc == 0 || psx_get_in_exception() || g_psx_call_bail || g_precise_mode || g_ls_mode != 0) {
    forget();
    return;
  }
  const u64 now = psx_cycle_count;
  const bool quiet = g_guest_store_count == s_idle_last_stores && g_mmio_access_count == s_idle_last_mmio;
  if (pc != s_idle_pc || !s_idle_have_snap || !quiet) {
    if (pc == s_idle_pc && quiet) {
      take_snapshot(cpu);
      clear_pattern();
    } else {
      s_idle_pc = pc;
      s_idle_have_snap = false;
      clear_pattern();
    }
    save_counters(now);
    return;
  }

  s32 delta;
  const s32 progress = measure(cpu, &delta);
  const u32 q = (u32)(now - s_idle_last_cycle);
  if (progress == IDLE_NO_PATTERN || q < 1 || q > PSX_IDLE_MAX_QUANTUM) {
    clear_pattern();
    take_snapshot(cpu);
    save_counters(now);
    return;
  }
  if (q != s_idle_quantum || progress != s_idle_progress_reg || delta != s_idle_progress_delta) {
    s_idle_quantum = q;
    s_idle_progress_reg = progress;
    s_idle_progress_delta = delta;
    s_idle_streak = 1;
    take_snapshot(cpu);
    save_counters(now);
    return;
  }
  const u32 before = s_idle_streak;
  if (s_idle_streak <= PSX_IDLE_MAX_STREAK) ++s_idle_streak;
  take_snapshot(cpu);
  save_counters(now);
  if (before < 3) return;
  const u32 h = idle_horizon();
  if (h <= q) return;
  skip(cpu, pc, q, progress, h);
}
