// The vsync-query fast path: the guest function's own a0 = -1 path with
// its stores, loads, cache fetches and interrupt checks, after an optional
// jump of guest time while a CD load polls it.
#include "core/irq/irq.h"

#include "core/cpu/cpu.h"
#include "core/cpu/idle_skip.h"
#include "core/cpu/cycles.h"
#include "core/interp/interp.h"
#include "core/diag/diag.h"
#include "core/hle/hle.h"

#include <stdio.h>

namespace {

// Performs the guest's vblank query in host code once psx_vsync_query_hle_configure has installed
// stand_in and the guest addresses. psx_vsync_query_hle_enter first turns away calls it can't
// imitate, then may advance guest time through horizon_skip, and last replays the function's
// fetches, loads, stores and interrupt checks step by step. The skip looks up the return address
// in two site lists, primary and extra, which keep separate hit and cycle totals.
struct SiteList {
  u32 ra[PSX_VSYNC_QUERY_MAX_SITES];
  u32 count;
  u64 hits;
  u64 cycles;
};

} // namespace

static u32 s_counter, s_gpustat_word, s_timer1_word, s_timer1_cache;
static int s_enabled = 1, s_horizon = 1, s_extra_horizon = 1, s_horizon_any = 0;
static SiteList s_primary, s_extra;
// A call adds to s_calls and to exactly one of the other four, so those four sum to it.
static u64 s_calls, s_handled, s_fallback_mode, s_fallback_diag, s_fallback_layout;

#define VQ_GPUSTAT_PORT 0x1F801814u
#define VQ_TIMER1_PORT 0x1F801110u
#define VQ_MIN_JUMP 65u

// Supplies the configured addresses, which psx_vsync_query_hle_enter takes as arguments, to a hook
// that passes just the CPU.
static int stand_in(CPUState *cpu) {
  return psx_vsync_query_hle_enter(cpu, g_vsync_query_function, s_counter, s_gpustat_word, s_timer1_word, s_timer1_cache);
}

extern "C" void psx_vsync_query_hle_configure(u32 function, u32 counter, u32 gpustat_word, u32 timer1_word,
                                              u32 timer1_cache) {
  g_vsync_query_stand_in = stand_in;
  g_vsync_query_function = function;
  s_counter = counter;
  s_gpustat_word = gpustat_word;
  s_timer1_word = timer1_word;
  s_timer1_cache = timer1_cache;
}

static bool has_site(const SiteList &l, u32 ra) {
  for (u32 i = 0; i < l.count; ++i)
    if (l.ra[i] == ra) return true;
  return false;
}

static void add_site(SiteList &l, u32 ra) {
  if (ra && !has_site(l, ra) && l.count < PSX_VSYNC_QUERY_MAX_SITES) l.ra[l.count++] = ra;
}

static int machine_load_in_progress(void) { return g_irq_devices->cdrom_load_in_progress(); }
static u32 machine_cdrom_to_irq(void) { return g_irq_devices->cdrom_cycles_to_irq(0xFFFFFFFFu); }

static const PsxVsyncHorizonLink s_machine_link = {machine_load_in_progress, cycles_to_next_event,
                                                   machine_cdrom_to_irq};
static const PsxVsyncHorizonLink *s_link = &s_machine_link;

extern "C" void psx_vsync_query_horizon_link_install(const PsxVsyncHorizonLink *link) {
  // The table is held by pointer, not copied, so it must outlive its installation.
  s_link = link ? link : &s_machine_link;
}

// Lets guest time jump to the next device event when it is far enough.
static void horizon_skip(u32 ra) {
  const bool primary = has_site(s_primary, ra);
  // A site in both lists counts as primary, so switching the extra list off does not affect it.
  const bool extra = !primary && has_site(s_extra, ra) && s_extra_horizon;
  if (!s_horizon || !s_link->load_in_progress() || !(primary || s_horizon_any || extra)) return;
  u32 g = s_link->cycles_to_next_event();
  // When the next event is too near, the drive's interrupt may set the distance: 10 cycles to the
  // event and 5000 to the drive make g = 5000.
  if (g < VQ_MIN_JUMP) {
    const u32 cd = s_link->cdrom_cycles_to_irq();
    if (cd >= VQ_MIN_JUMP && cd != 0xFFFFFFFFu) g = cd;
  }
  // Distances above the limit are refused, not shortened.
  if (g < VQ_MIN_JUMP || g > PSX_IDLE_MAX_SKIP) return;
  psx_advance_cycles(g);
  // Jumps allowed by s_horizon_any alone are counted under the primary list.
  SiteList &l = extra ? s_extra : s_primary;
  ++l.hits;
  l.cycles += g;
}

static void store(CPUState *cpu, u32 pc, u32 addr, u32 v) {
  g_debug_last_store_pc = pc;
  cpu->write_word(addr, v);
}

enum { V0 = 2, V1 = 3, S0 = 16, S1 = 17, SP = 29, RA = 31 };

extern "C" int psx_vsync_query_hle_enter(CPUState *cpu, u32 fn, u32 counter, u32 gpustat_word, u32 timer1_word,
                                         u32 timer1_cache) {
  ++s_calls;
  // The three returns of 0 come before any register or stack write here, so the translated
  // function can still run from its start.
  if (!s_enabled || cpu->gpr[4] != 0xFFFFFFFFu) {
    ++s_fallback_mode;
    return 0;
  }
  if (g_precise_mode) {
    ++s_fallback_diag;
    return 0;
  }
  // Both words must hold the expected port addresses, since the replay below uses those as
  // constants.
  if (psx_read_word(gpustat_word) != VQ_GPUSTAT_PORT || psx_read_word(timer1_word) != VQ_TIMER1_PORT) {
    ++s_fallback_layout;
    return 0;
  }
  ++s_handled;
  u32 *r = cpu->gpr;
  const u32 ra = r[RA];
  // Jumping before the replay lets an interrupt that has fallen due be taken at fn + 64, ahead of
  // the counter load at fn + 304.
  horizon_skip(ra);

  psx_icache_fetch_fn(cpu, fn);
  r[V0] = psx_cyc_load_word(cpu, gpustat_word, V0, 0);
  r[V1] = psx_cyc_load_word(cpu, timer1_word, V1, 0);
  // The frame is real guest memory, reloaded below. With SP at 0x801FFF00 it starts at 0x801FFEE0
  // and RA is saved at 0x801FFEF8.
  r[SP] -= 32;
  psx_icache_fetch_fn(cpu, fn + 16);
  store(cpu, fn + 20, r[SP] + 24, r[RA]);
  store(cpu, fn + 24, r[SP] + 20, r[S1]);
  store(cpu, fn + 28, r[SP] + 16, r[S0]);
  psx_icache_fetch_fn(cpu, fn + 32);
  psx_cyc_load_word_timing_only(cpu, VQ_GPUSTAT_PORT, S0, 1u << V0);
  psx_cyc_load_word_timing_only(cpu, VQ_TIMER1_PORT, V0, 1u << V1);
  // The port reads above are for timing only, so 0 takes the place of their values. Neither
  // reaches the caller: S0 is reloaded from the stack and V0 takes the counter, which is the
  // query's answer.
  r[S0] = 0;
  r[V0] = 0;
  psx_icache_fetch_fn(cpu, fn + 48);
  r[V1] = psx_cyc_load_word(cpu, timer1_cache, V1, 0);
  r[V0] = r[V0] - r[V1];
  r[S1] = r[V0] & 0xFFFFu;
  psx_icache_fetch_fn(cpu, fn + 64);
  psx_check_interrupts_at(cpu, fn + 64);
  psx_icache_fetch_fn(cpu, fn + 304);
  r[V0] = psx_cyc_load_word(cpu, counter, V0, 0);
  psx_check_interrupts_at(cpu, fn + 304);
  psx_icache_fetch_fn(cpu, fn + 320);
  r[RA] = psx_cyc_load_word(cpu, r[SP] + 24, RA, 0);
  r[S1] = psx_cyc_load_word(cpu, r[SP] + 20, S1, 0);
  r[S0] = psx_cyc_load_word(cpu, r[SP] + 16, S0, 0);
  r[SP] += 32;
  psx_check_interrupts_at(cpu, r[RA]);
  cpu->pc = r[RA];
  return 1;
}

// Any nonzero argument is stored and returned as 1.
extern "C" int psx_vsync_query_hle_set_enabled(int on) { return s_enabled = on != 0; }
extern "C" int psx_vsync_query_hle_set_horizon_enabled(int on) { return s_horizon = on != 0; }
extern "C" int psx_vsync_query_hle_set_extra_horizon_enabled(int on) { return s_extra_horizon = on != 0; }
extern "C" int psx_vsync_query_hle_set_horizon_any(int on) { return s_horizon_any = on != 0; }

extern "C" void psx_vsync_query_hle_add_event_horizon_site(u32 ra) { add_site(s_primary, ra); }
extern "C" void psx_vsync_query_hle_add_extra_event_horizon_site(u32 ra) { add_site(s_extra, ra); }

extern "C" void psx_vsync_query_hle_stats_json(char *buf, int size) {
  if (!buf || size <= 0) return;
  // Writes bare members without enclosing braces, which the caller has to add; snprintf cuts a
  // long text to size - 1 characters and terminates it.
  snprintf(buf, (size_t)size,
           "\"enabled\":%d,\"horizon_enabled\":%d,\"extra_horizon_enabled\":%d,\"horizon_any\":%d,"
           "\"calls\":%llu,\"handled\":%llu,\"fallback_mode\":%llu,\"fallback_diagnostic\":%llu,"
           "\"fallback_layout\":%llu,\"horizon_sites\":%u,\"horizon_hits\":%llu,\"horizon_cycles\":%llu,"
           "\"extra_horizon_sites\":%u,\"extra_horizon_hits\":%llu,\"extra_horizon_cycles\":%llu",
           s_enabled, s_horizon, s_extra_horizon, s_horizon_any, (unsigned long long)s_calls,
           (unsigned long long)s_handled, (unsigned long long)s_fallback_mode,
           (unsigned long long)s_fallback_diag, (unsigned long long)s_fallback_layout, s_primary.count,
           (unsigned long long)s_primary.hits, (unsigned long long)s_primary.cycles, s_extra.count,
           (unsigned long long)s_extra.hits, (unsigned long long)s_extra.cycles);
}

extern "C" void psx_vsync_query_hle_horizon_totals(u64 *hits, u64 *cycles) {
  if (hits) *hits = s_primary.hits + s_extra.hits;
  if (cycles) *cycles = s_primary.cycles + s_extra.cycles;
}
