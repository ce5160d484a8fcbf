#include "core/bus/bus.h"
#include "core/bus/timers.h"

#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/irq/irq.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"

namespace {

struct RootCounter {
  u16 counter;
  u32 mode;
  u16 target;
  u32 toggle;
};

enum : u32 {
  kModeResetAtTarget = 1u << 3,
  kModeIrqAtTarget = 1u << 4,
  kModeIrqAtWrap = 1u << 5,
  kModeRepeat = 1u << 6,
  kModeToggle = 1u << 7,
  kModeNoIrq = 1u << 10, // active low
  kModeReachedTarget = 1u << 11,
  kModeWrapped = 1u << 12,
};

constexpr u8 kEventEnqueue = 9;
constexpr u8 kEventDequeue = 10;
constexpr u8 kEventDetail = 0x18;

} // namespace

u64 g_timer_irq_fired[3] = {0, 0, 0};
u64 g_timer_count_reads[3] = {0, 0, 0};
static u16 s_count_read[3];
static u64 s_count_read_cycle[3];

static RootCounter s_timers[3];
// Cycles not yet turned into a tick of a divided clock.
static u32 s_timer_frac[3];

// System-clock cycles per tick: pixel clock, horizontal blank, 1/8 clock.
static u32 divider_of(unsigned i) {
  u32 mode = s_timers[i].mode;
  switch (i) {
  case 0: return (mode & 0x100u) ? 5u : 1u;
  case 1: return (mode & 0x100u) ? 2146u : 1u;
  default: return (mode & 0x200u) ? 8u : 1u;
  }
}

static u32 ticks_to_target(const RootCounter &t) {
  u32 d = (u32)(u16)(t.target - t.counter);
  return d ? d : 0x10000u;
}

static u32 ticks_to_wrap(const RootCounter &t) { return 0x10000u - t.counter; }

static void interrupt_event(unsigned i) {
  RootCounter &t = s_timers[i];
  ++g_timer_irq_fired[i];
  if (t.mode & kModeToggle) {
    t.toggle ^= 1u;
    if (t.toggle) {
      t.mode &= ~kModeNoIrq;
      psx_irq_raise(4 + (int)i, (int)i);
    } else {
      t.mode |= kModeNoIrq;
    }
  } else {
    t.mode &= ~kModeNoIrq;
    psx_irq_raise(4 + (int)i, (int)i);
    t.mode |= kModeNoIrq;
  }
  if (!(t.mode & kModeRepeat)) t.mode &= ~(kModeIrqAtTarget | kModeIrqAtWrap | kModeRepeat);
  event_ring_record_aux(kEventDequeue, (u8)(kEventDetail + i), t.counter);
}

// Whole runs of ticks up to the next target or wrap at once.
static void advance_one(unsigned i, u64 ticks) {
  RootCounter &t = s_timers[i];
  while (ticks) {
    u32 to_target = ticks_to_target(t);
    u32 to_wrap = ticks_to_wrap(t);
    u32 step = to_target < to_wrap ? to_target : to_wrap;
    if (ticks < step) step = (u32)ticks;
    u32 sum = t.counter + step;
    t.counter = (u16)sum;
    if (step == to_target) {
      t.mode |= kModeReachedTarget;
      if (t.mode & kModeIrqAtTarget) interrupt_event(i);
      if (t.mode & kModeResetAtTarget) t.counter = 0;
    }
    if (sum > 0xFFFFu) {
      t.mode |= kModeWrapped;
      if (t.mode & kModeIrqAtWrap) interrupt_event(i);
    }
    ticks -= step;
  }
}

// Cycles advanced but not applied yet, fewer than s_quiet: the cycles in
// which no counter reaches its target or wraps. Until then advancing only
// moves counters and partial ticks, so readers count them in and they are
// applied before a write, or together with the advance that reaches an
// event (which then happens at the same call as when applied one by one).
// The catch-up advances at every port read; the shell polls in tight loops.
static u64 s_owed = 0;
static u64 s_quiet = 0; // 0: not measured
// The distance to the next interrupt of any counter with nothing owed,
// while the counters only count: short of every event, owing cycles takes
// exactly as many off it. The catch-up asks it at every measurement.
static u32 s_irq_distance = 0;
static bool s_irq_distance_known = false;

// Nothing owed and nothing measured: the next advance measures again.
static void forget_measures(void) {
  s_owed = 0;
  s_quiet = 0;
  s_irq_distance_known = false;
}

static u64 quiet_cycles(void) {
  s64 quiet = INT64_MAX;
  for (unsigned i = 0; i < 3; ++i) {
    const RootCounter &t = s_timers[i];
    const u32 to_target = ticks_to_target(t), to_wrap = ticks_to_wrap(t);
    const s64 c = (s64)(to_target < to_wrap ? to_target : to_wrap) * divider_of(i) - (s64)s_timer_frac[i];
    if (c < quiet) quiet = c;
  }
  return quiet > 0 ? (u64)quiet : 0;
}

static void apply(u64 cycles) {
  s_irq_distance_known = false;
  for (unsigned i = 0; i < 3; ++i) {
    u32 div = divider_of(i);
    if (div == 1) {
      advance_one(i, cycles);
      continue;
    }
    // 64 bits: a restored partial tick need not be below the divider.
    u64 f = (u64)s_timer_frac[i] + cycles;
    if (f < div) {
      s_timer_frac[i] = (u32)f;
      continue;
    }
    s_timer_frac[i] = (u32)(f % div);
    advance_one(i, f / div);
  }
}

// Counter i and its partial tick with the owed cycles counted: short of
// every event, they only count. Changes nothing: other threads (the freeze
// watchdog's) read through it.
struct Counted {
  u16 counter;
  u32 frac;
};
static Counted counted(unsigned i) {
  const u32 div = divider_of(i);
  const u64 owed = s_owed, f = (u64)s_timer_frac[i] + owed;
  // Nothing owed: as they stand (a restored partial tick may be past its divider).
  if (div == 1 || !owed) return {(u16)(s_timers[i].counter + owed), s_timer_frac[i]};
  return {(u16)(s_timers[i].counter + f / div), (u32)(f % div)};
}

// Brings the counters up to date before they change; the next advance
// measures the quiet span again.
static void settle(void) {
  for (unsigned i = 0; i < 3; ++i) {
    const Counted c = counted(i);
    s_timers[i].counter = c.counter;
    s_timer_frac[i] = c.frac;
  }
  forget_measures();
}

extern "C" void timers_init(void) {
  for (unsigned i = 0; i < 3; ++i) {
    s_timers[i] = RootCounter{};
    s_timer_frac[i] = 0;
  }
  forget_measures();
}

// The owed cycles reach an event: applied, and the quiet span measured
// again. Out of line, so that owing cycles costs the catch-up's every step
// no register saves.
static __attribute__((noinline)) void apply_owed(u64 owed) {
  s_owed = 0;
  apply(owed);
  s_quiet = quiet_cycles();
}

extern "C" void timers_advance(u32 cycles) {
  if (cycles == 0) return;
  const u64 owed = s_owed + cycles;
  if (owed < s_quiet) {
    s_owed = owed;
    return;
  }
  apply_owed(owed);
}

// The older stepping form: a frame's worth of horizontal blanks for timer 1
// on that clock, then the system-clock counters one tick at a time (timer 2
// by whole eighths when divided; no partial ticks are kept).
extern "C" void timers_tick(int cycles) {
  settle();
  if (s_timers[1].mode & 0x100u) advance_one(1, 263);
  if (cycles <= 0) return;
  for (unsigned i = 0; i < 3; ++i) {
    u32 div = divider_of(i);
    u32 ticks = div == 1 ? (u32)cycles : i == 2 ? (u32)cycles / 8u : 0u;
    for (u32 n = 0; n < ticks; ++n) advance_one(i, 1);
  }
}

static u32 measured_cycles_to_irq(u32 imask) {
  u32 best = 0xFFFFFFFFu;
  for (unsigned i = 0; i < 3; ++i) {
    const Counted now = counted(i);
    RootCounter t = s_timers[i];
    t.counter = now.counter;
    if (!(imask & (1u << (4 + i))) || !(t.mode & (kModeIrqAtTarget | kModeIrqAtWrap))) continue;
    u32 ticks = ticks_to_wrap(t);
    if (t.mode & kModeIrqAtTarget) {
      u32 to_target = ticks_to_target(t);
      if (!(t.mode & kModeIrqAtWrap) || to_target < ticks) ticks = to_target;
    }
    s64 cycles = (s64)ticks * divider_of(i) - (s64)now.frac;
    if (cycles <= 0) return 0;
    if ((u64)cycles < best) best = (u32)cycles;
  }
  return best;
}

extern "C" u32 timers_cycles_to_irq(u32 imask) {
  if (imask != 0xFFFFFFFFu) return measured_cycles_to_irq(imask);
  const u64 owed = s_owed;
  // Owed cycles stay short of every event (see s_quiet).
  if (s_irq_distance_known && (s_irq_distance == 0xFFFFFFFFu || s_irq_distance > owed))
    return s_irq_distance == 0xFFFFFFFFu ? s_irq_distance : s_irq_distance - (u32)owed;
  const u32 d = measured_cycles_to_irq(imask);
  if (d == 0xFFFFFFFFu || d > 0) {
    s_irq_distance = d == 0xFFFFFFFFu ? d : d + (u32)owed;
    s_irq_distance_known = true;
  }
  return d;
}

// Index 0-2 for the counter's 16-byte block, -1 outside the ports.
static int timer_of(u32 P) {
  u32 off = P - 0x1F801100u;
  return off < 0x30u ? (int)(off >> 4) : -1;
}

extern "C" u32 timers_read(u32 P) {
  int i = timer_of(P);
  if (i < 0) return 0;
  RootCounter &t = s_timers[i];
  switch (P & 0xFu) {
  case 0x0:
    ++g_timer_count_reads[i];
    // A port read brings the devices up to time first.
    s_count_read_cycle[i] = psx_cycle_count;
    return s_count_read[i] = counted((unsigned)i).counter;
  case 0x4: {
    u32 mode = t.mode;
    if (mode & (kModeReachedTarget | kModeWrapped)) ++g_mmio_read_effects;
    t.mode &= ~(kModeReachedTarget | kModeWrapped);
    return mode;
  }
  case 0x8: return t.target;
  default: return 0;
  }
}

extern "C" u32 timers_count_holds(unsigned i) {
  if (i > 2) return 0;
  const Counted c = counted(i);
  const u32 div = divider_of(i);
  if (c.counter != s_count_read[i] || c.frac >= div) return 0;
  return div - c.frac;
}

extern "C" u16 timers_last_count(unsigned i) { return i > 2 ? 0 : s_count_read[i]; }
extern "C" u64 timers_last_count_cycle(unsigned i) { return i > 2 ? 0 : s_count_read_cycle[i]; }

extern "C" u64 timers_cycles_to_count_event(unsigned i) {
  if (i > 2) return 0;
  const Counted c = counted(i);
  RootCounter t = s_timers[i];
  t.counter = c.counter;
  const u32 to_target = ticks_to_target(t), to_wrap = ticks_to_wrap(t);
  const s64 cycles = (s64)(to_target < to_wrap ? to_target : to_wrap) * divider_of(i) - (s64)c.frac;
  return cycles > 0 ? (u64)cycles : 0;
}

extern "C" int timers_count_ahead(unsigned i, u64 ahead, u16 *count) {
  if (i > 2 || (s_timers[i].mode & (kModeReachedTarget | kModeWrapped))) return 0;
  if (ahead >= timers_cycles_to_count_event(i)) return 0;
  const Counted c = counted(i);
  *count = (u16)(c.counter + ((u64)c.frac + ahead) / divider_of(i));
  return 1;
}

extern "C" void timers_note_count_reads(unsigned i, u64 n, u64 cycle, u16 count) {
  if (i > 2 || n == 0) return;
  g_timer_count_reads[i] += n;
  s_count_read_cycle[i] = cycle;
  s_count_read[i] = count;
}

extern "C" void timers_write(u32 P, u32 v) {
  int i = timer_of(P);
  if (i < 0) return;
  settle();
  RootCounter &t = s_timers[i];
  switch (P & 0xFu) {
  case 0x0: t.counter = (u16)v; break;
  case 0x4:
    t.mode = (v & 0x3FFu) | kModeNoIrq;
    t.counter = 0;
    t.toggle = 0;
    s_timer_frac[i] = 0;
    event_ring_record_aux(kEventEnqueue, (u8)(kEventDetail + i), t.target);
    break;
  case 0x8: t.target = (u16)v; break;
  default: break;
  }
}

extern "C" void timers_get_snapshot(u16 counters[3], u32 modes[3], u16 targets[3], u32 toggles[3],
                                    u32 fracs[3]) {
  for (unsigned i = 0; i < 3; ++i) {
    const Counted now = counted(i);
    counters[i] = now.counter;
    modes[i] = s_timers[i].mode;
    targets[i] = s_timers[i].target;
    toggles[i] = s_timers[i].toggle;
    fracs[i] = now.frac;
  }
}

extern "C" void timers_set_snapshot(const u16 counters[3], const u32 modes[3], const u16 targets[3],
                                    const u32 toggles[3], const u32 fracs[3]) {
  forget_measures();
  for (unsigned i = 0; i < 3; ++i) {
    s_timers[i] = RootCounter{counters[i], modes[i], targets[i], toggles[i]};
    s_timer_frac[i] = fracs[i];
  }
}

extern "C" void timers_get_debug(u32 index, u16 *counter, u16 *target, u32 *mode, u64 *irq_count) {
  if (index > 2) return;
  if (counter) *counter = counted(index).counter;
  if (target) *target = s_timers[index].target;
  if (mode) *mode = s_timers[index].mode;
  if (irq_count) *irq_count = g_timer_irq_fired[index];
}

extern "C" void timers_section_save(u8 out[PSX_TIMERS_SECTION_BYTES]) {
  u16 counters[3], targets[3];
  u32 modes[3], toggles[3], fracs[3];
  timers_get_snapshot(counters, modes, targets, toggles, fracs);
  for (unsigned i = 0; i < 3; ++i) {
    psx_le_put16(out + 2 * i, counters[i]);
    psx_le_put32(out + 6 + 4 * i, modes[i]);
    psx_le_put16(out + 18 + 2 * i, targets[i]);
    psx_le_put32(out + 24 + 4 * i, toggles[i]);
    psx_le_put32(out + 36 + 4 * i, fracs[i]);
  }
}

extern "C" int timers_section_load(const void *payload, size_t size) {
  if (!payload || size != PSX_TIMERS_SECTION_BYTES) return 0;
  const u8 *in = static_cast<const u8 *>(payload);
  u16 counters[3], targets[3];
  u32 modes[3], toggles[3], fracs[3];
  for (unsigned i = 0; i < 3; ++i) {
    counters[i] = psx_le_get16(in + 2 * i);
    modes[i] = psx_le_get32(in + 6 + 4 * i);
    targets[i] = psx_le_get16(in + 18 + 2 * i);
    toggles[i] = psx_le_get32(in + 24 + 4 * i);
    fracs[i] = psx_le_get32(in + 36 + 4 * i);
  }
  timers_set_snapshot(counters, modes, targets, toggles, fracs);
  return 1;
}
