// The self-check's start-up: its switches from the environment, read once,
// and the phase predicates the front end and the core consult.
#include <stdio.h>
#include <stdlib.h>

#include "core/dispatch/dispatch.h"
#include "core/cpu/cpu.h"
#include "core/cpu/idle_skip.h"
#include "platform/env/env.h"
#include "savestate/selfcheck/selfcheck_state.h"

// Turns the self-check on and answers which phase it is in. psx_selfcheck_init reads the switches
// into a local copy and publishes them to g_sc_config and g_sc only when the check is wanted and
// the scheduler is there; otherwise both are left untouched. The predicates only read g_sc.phase.
#define FIRST_WINDOW 900u

SelfCheckConfig g_sc_config;
SelfCheckWindow g_sc;

// Unsigned decimal as strtoul reads it; fallback when unset, empty or no
// number at all.
static unsigned long env_unsigned(const char *name, unsigned long fallback) {
  const char *text = psx_env_value(name);
  if (!text) return fallback;
  char *end = nullptr;
  // A leading number is enough: 12abc gives 12. strtoul wraps -1 to its largest value, which clamp
  // then cuts to the upper limit.
  const unsigned long v = strtoul(text, &end, 10);
  return end == text ? fallback : v;
}

// below is what a value under lo becomes, and may differ from lo: for the interval, 100 gives 120,
// 121 stays and 2000000 gives 1000000.
static u32 clamp(unsigned long v, unsigned long lo, u32 below, unsigned long hi) {
  if (v < lo) return below;
  return (u32)(v > hi ? hi : v);
}

extern "C" int selfcheck_read_config(SelfCheckConfig *out, u32 *seed) {
  const char *on = psx_env_value("PSX_RB_SELFCHECK");
  if (!on || on[0] == '0') return 0;
  out->interval = clamp(env_unsigned("PSX_RB_SELFCHECK_INTERVAL", 600), 121, 120, 1000000);
  out->span = clamp(env_unsigned("PSX_RB_SELFCHECK_SPAN", 32), 5, 4, SELFCHECK_MAX_SPAN);
  out->fault = env_unsigned("PSX_RB_SELFCHECK_FAULT", 0) != 0;
  out->prime = clamp(env_unsigned("PSX_RB_SELFCHECK_PRIME", 1), 0, 0, 4);
  out->mash = env_unsigned("PSX_RB_SELFCHECK_MASH", 0) != 0;
  out->mash_rate = clamp(env_unsigned("PSX_RB_SELFCHECK_MASH_RATE", 75), 1, 1, 100);
  // The cut to 32 bits comes before the zero test, so a value that loses all its set bits also
  // becomes 1.
  const u32 s = (u32)env_unsigned("PSX_RB_SELFCHECK_MASH_SEED", 12648430u);
  *seed = s ? s : 1u;
  return 1;
}

extern "C" void psx_selfcheck_init(CPUState *cpu, u32 bios_checksum, u32 entry_pc) {
  SelfCheckConfig config{};
  u32 seed = 1;
  if (!selfcheck_read_config(&config, &seed)) return;
  if (!psx_hle_scheduler_enabled()) {
    fputs("vantrelix: selfcheck disabled — requires the HLE scheduler (rewind longjmp)\n", stderr);
    return;
  }
  g_sc.cpu = cpu;
  g_sc.bios_checksum = bios_checksum;
  g_sc.entry_pc = entry_pc;
  g_sc_config = config;
  selfcheck_mash_reset(seed);
  g_sc.phase = SC_IDLE;
  g_sc.next_window = FIRST_WINDOW;
  if (g_idle_skip_enabled) {
    g_idle_skip_enabled = 0;
    fputs("vantrelix: selfcheck — idle_skip forced off\n", stderr);
  }
  const SelfCheckConfig &c = g_sc_config;
  fprintf(stderr, "vantrelix: selfcheck enabled interval=%u span=%u fault=%d prime=%u mash=%d rate=%u seed=%u\n",
          c.interval, c.span, c.fault, c.prime, c.mash, c.mash_rate, seed);
  fflush(stderr);
}

extern "C" int psx_selfcheck_phase(void) { return g_sc.phase; }
extern "C" int selfcheck_running(void) { return g_sc.phase != SC_OFF; }
// These tests depend on the numeric order of the phases: armed (2) already defers presenting,
// recording (3) also locks the input, and reload pending (4) also replays it.
extern "C" int psx_selfcheck_defer_present(void) { return g_sc.phase >= SC_ARMED; }
extern "C" int psx_selfcheck_resim_active(void) { return g_sc.phase >= SC_RECORDING; }
extern "C" int psx_selfcheck_replay_input(void) { return g_sc.phase >= SC_RELOAD_PENDING; }
extern "C" int psx_selfcheck_input_locked(void) { return g_sc.phase >= SC_RECORDING; }
