// The passes of a pure wait: their likeness, how many fit before the next
// device deadline, and their charge.
#include "core/interp/wait_skip/wait_skip.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles_synced.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "core/netplay/netplay.h"

#include <cstddef>
#include <cstring>

static_assert(offsetof(CPUState, pending_latency) + 4 - offsetof(CPUState, load_stall) == PSX_WAIT_LOAD_STATE_BYTES,
              "the load state is one run of bytes");

static int s_on = 1;
u64 g_wait_skip_passes = 0;
u64 g_wait_skip_cycles = 0;

extern "C" void psx_wait_skip_enable(int on) { s_on = on != 0; }

static u64 s_unseen = 0;
static bool s_ports_recorded = false;

extern "C" void psx_wait_skip_ports_recorded(int on) { s_ports_recorded = on != 0; }

extern "C" void psx_wait_skip_note_unseen(void) { ++s_unseen; }

static PsxWaitCounts counts_now(void) {
  return PsxWaitCounts{g_guest_store_count, g_mmio_access_count, g_shadow_mmio_hits, g_mmio_read_effects + s_unseen};
}

static PsxWaitCounts counts_since(const PsxWaitCounts &a, const PsxWaitCounts &b) {
  return PsxWaitCounts{b.stores - a.stores, b.ports - a.ports, b.watched - a.watched,
                       b.unseen - a.unseen};
}

static bool same_counts(const PsxWaitCounts &a, const PsxWaitCounts &b) {
  return a.stores == b.stores && a.ports == b.ports && a.watched == b.watched && a.unseen == b.unseen;
}

// The cycle by which passes must end so that every root counter the last
// pass read still reads as it did (but `counting`, 3 for none); 0 when one
// has moved since.
PSX_INLINE u64 counters_hold_until(const PsxWaitPass *p, unsigned counting) {
  u64 until = ~0ull;
  for (unsigned i = 0; i < 3; ++i) {
    if (i == counting || g_timer_count_reads[i] == p->timer_reads[i]) continue;
    const u32 hold = timers_count_holds(i);
    if (!hold) return 0;
    const u64 end = psx_devices_synced_cycle() + hold;
    if (end < until) until = end;
  }
  return until;
}

// A pass of the wait named key, begun with hi, lo and the load state as now.
static bool same_wait(const PsxWaitPass *p, const u32 key[3], const CPUState *cpu) {
  return std::memcmp(p->key, key, sizeof p->key) == 0 && p->hi == cpu->hi && p->lo == cpu->lo &&
         std::memcmp(p->load, cpu->load_stall, PSX_WAIT_LOAD_STATE_BYTES) == 0;
}

PSX_INLINE PsxWaitLast measured(const PsxWaitPass *p, u64 now, u64 aux, unsigned counting = 3) {
  return PsxWaitLast{now - p->at, aux - p->aux, (s64)(psx_devices_synced_cycle() - p->at),
                     counts_since(p->counts, counts_now()), counters_hold_until(p, counting)};
}

// The likeness of psx_wait_pass_repeats; with a counting counter (below 3)
// register reg is left out and that counter's count was read once in the
// pass.
PSX_INLINE int pass_repeats(const PsxWaitPass *p, const u32 key[3], const CPUState *cpu, u32 reg, s32 step,
                            u64 now, u64 aux, unsigned counting, PsxWaitLast *last) {
  *last = PsxWaitLast{0, 0, 0, PsxWaitCounts{0, 0, 0, 0}, 0};
  if (!same_wait(p, key, cpu)) return 0;
  // The registers as one block: the counter's expected value put in first.
  u32 want[32];
  std::memcpy(want, p->gpr, sizeof want);
  if (reg != 0 && reg < 32) want[reg] = counting < 3 ? cpu->gpr[reg] : want[reg] + (u32)step;
  if (std::memcmp(want, cpu->gpr, sizeof want) != 0) return 0;
  if (counting < 3 && g_timer_count_reads[counting] - p->timer_reads[counting] != 1) return 0;
  *last = measured(p, now, aux, counting);
  const bool steady = (last->synced <= 0 || last->synced == p->synced) && now < p->due;
  return steady && last->len != 0 && last->len == p->len && last->aux_len == p->aux_len &&
         last->counted.unseen == 0 && same_counts(last->counted, p->counted) && last->until != 0 &&
         !(s_ports_recorded && last->counted.ports);
}

extern "C" int psx_wait_pass_repeats(const PsxWaitPass *p, const u32 key[3], const CPUState *cpu, u32 reg, s32 step,
                                     u64 now, u64 aux, PsxWaitLast *last) {
  return pass_repeats(p, key, cpu, reg, step, now, aux, 3, last);
}

extern "C" int psx_wait_pass_repeats_counting(const PsxWaitPass *p, const u32 key[3], const CPUState *cpu, u32 reg,
                                              unsigned timer, u64 now, u64 aux, PsxWaitLast *last) {
  if (timer > 2 || reg == 0 || reg > 31) return 0;
  if (!pass_repeats(p, key, cpu, reg, 0, now, aux, timer, last)) return 0;
  // Passes end before the counter reaches its target or wraps.
  const u64 event = psx_devices_synced_cycle() + timers_cycles_to_count_event(timer);
  if (event < last->until) last->until = event;
  return 1;
}

extern "C" int psx_wait_pass_saw_count_move(const PsxWaitPass *p, const u32 key[3], const CPUState *cpu, u64 now,
                                            u64 aux, PsxWaitLast *last) {
  *last = PsxWaitLast{0, 0, 0, PsxWaitCounts{0, 0, 0, 0}, 0};
  if (!same_wait(p, key, cpu)) return 0;
  const PsxWaitLast m = measured(p, now, aux);
  if (m.until == ~0ull || m.counted.unseen != 0) return 0;
  *last = m;
  return 1;
}

extern "C" void psx_wait_pass_mark(PsxWaitPass *p, const u32 key[3], const CPUState *cpu, u64 now, u64 aux,
                                   const PsxWaitLast *last) {
  std::memcpy(p->key, key, sizeof p->key);
  p->at = now, p->aux = aux, p->due = psx_next_service_cycle;
  p->len = last->len, p->aux_len = last->aux_len, p->synced = last->synced;
  p->counts = counts_now(), p->counted = last->counted;
  std::memcpy(p->timer_reads, g_timer_count_reads, sizeof p->timer_reads);
  std::memcpy(p->gpr, cpu->gpr, sizeof p->gpr);
  p->hi = cpu->hi, p->lo = cpu->lo;
  std::memcpy(p->load, cpu->load_stall, PSX_WAIT_LOAD_STATE_BYTES);
}

// Inside a handler that runs with interrupts off every check returns at
// once: no line is delivered, nothing is polled.
static bool checks_idle(const CPUState *cpu) { return psx_get_in_exception() && !(cpu->cop0[12] & 1u); }

extern "C" int psx_wait_skip_may_unchecked(void) {
  return s_on && !g_precise_mode && !g_rfe_escape_pending && !psx_netplay_active() && !psx_selfcheck_enabled();
}

extern "C" int psx_wait_skip_may(const CPUState *cpu) {
  return psx_wait_skip_may_unchecked() && (psx_irq_quiet(cpu) || checks_idle(cpu));
}

extern "C" u32 psx_wait_skip_fit(u64 now, const PsxWaitLast *last, u32 checks, u32 room, u64 max) {
  const u64 len = last->len;
  const u64 deadline = psx_next_service_cycle < last->until ? psx_next_service_cycle : last->until;
  if (len == 0 || deadline <= now + len + room) return 0;
  u64 n = (deadline - 1 - room - now) / len;
  if (n > max) n = max;
  const u64 quiet = g_irq_quiet_left > 0 ? (u64)g_irq_quiet_left : 0;
  if (checks && n > quiet / checks) n = quiet / checks;
  return (u32)n;
}

extern "C" void psx_wait_skip_charge(u32 passes, const PsxWaitLast *last, u32 checks) {
  // As the passes charge, each check after its branch commits the batch.
  const u32 cycles = (u32)(passes * last->len);
  psx_advance_cycles(cycles);
  g_irq_quiet_left -= (s32)(passes * checks);
  g_guest_store_count += passes * last->counted.stores;
  g_mmio_access_count += passes * last->counted.ports;
  g_shadow_mmio_hits += passes * last->counted.watched;
  g_wait_skip_passes += passes;
  g_wait_skip_cycles += cycles;
}
