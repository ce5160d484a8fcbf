// The devices' catch-up: at a reached deadline the devices are stepped from
// event to event up to guest time, the scheduled interrupt events served on
// the way, and the next deadline set from the nearest event.
#include "core/bus/bus.h"
#include "core/bus/device_clocks_busy.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/cpu/cycles_synced.h"
#include "core/cpu/device_schedule.h"
#include "core/cpu/idle_skip.h"
#include "core/types/types.h"
#include "core/diag/diag.h"
#include "core/irq/irq.h"

static u64 s_devices_synced_cycle = 0;
static bool s_cycle_replay_active = false;
static u64 s_cycle_replay_live = 0;
static u64 s_next_watchdog = 0;
static u64 s_next_pc_sample = 0;

// Periodic hooks on guest time, run at the end of a catch-up.
constexpr u64 kWatchdogPeriod = 65536u;
constexpr u64 kPcSamplePeriod = 1048576u;

// While one device is busy and the others only count down: their nearest
// event as a cycle, and that device, for the reads of its own ports (0: not
// known, all ones: no event).
static u64 s_quiet_event = 0;
static int s_quiet_owner = -1;
static bool s_narrow_reads = true;

// Counter += k and every device advanced by k, in the fixed order.
static void advance_devices(u32 k) {
  s_quiet_event = 0;
  psx_cycle_count += k;
  psx_device_clocks_advance(k);
}

// The nearest device event as a cycle, kept while every device is steady so
// that it is measured once per event rather than at every step; 0: not
// known, all ones: no event at all.
static u64 s_next_event = 0;
static bool s_next_event_kept = true;
// The kept event's steady advance ends with the interrupt clock's, which
// serves the scheduled events itself.
static bool s_steady_serves = false;
constexpr u64 kNoEvent = ~0ull;

extern "C" void psx_devices_schedule_changed(void) {
  s_next_event = 0;
  s_quiet_event = 0;
}

// A read of the owner's port moved its own schedule only, which the others'
// nearest event leaves out where that owner is the one busy device.
extern "C" void psx_devices_owner_read_changed(int owner) {
  s_next_event = 0;
  if (owner != s_quiet_owner) s_quiet_event = 0;
}

extern "C" void psx_devices_keep_next_event(int on) {
  s_next_event_kept = on != 0;
  s_next_event = 0;
  s_quiet_event = 0;
}

extern "C" void psx_devices_narrow_reads(int on) {
  s_narrow_reads = on != 0;
  s_quiet_event = 0;
}

// The nearest event measured, and kept where that holds.
static __attribute__((noinline)) u32 measure_next_event(bool keep) {
  const u64 now = psx_cycle_count;
  int steady = 0;
  const u32 d = keep ? psx_device_clocks_nearest_steady(&steady) : psx_device_clocks_nearest();
  // A due event (distance 0, taken as 1) waits on something other than time.
  if (d > 1 && steady) {
    s_next_event = d == 0xFFFFFFFFu ? kNoEvent : now + d;
    s_steady_serves = psx_device_clocks_steady_ends_serving() != 0;
  } else {
    s_next_event = 0;
  }
  return d;
}

// The distance to the nearest event, at least 1.
static inline u32 nearest_event(void) {
  const u64 now = psx_cycle_count;
  const bool keep = s_next_event_kept && !psx_cyc_conservative();
  if (keep && s_next_event == kNoEvent) return 0xFFFFFFFFu;
  if (keep && s_next_event > now) {
    const u64 d = s_next_event - now;
    return d < 0xFFFFFFFFu ? (u32)d : 0xFFFFFFFEu;
  }
  return measure_next_event(keep);
}

// Advances by a step of k cycles that is short of the nearest event. A
// device that charged time meanwhile moved the counter past its devices:
// the kept event no longer holds. True when the step's last advance served
// the scheduled events where the step ends: short of every event that
// raised nothing, and serving again at once would find nothing to do.
PSX_INLINE bool advance_devices_short(u32 k) {
  if (!s_next_event) {
    advance_devices(k);
    return false;
  }
  const u64 reached = psx_cycle_count += k;
  psx_device_clocks_advance_steady(k);
  if (psx_cycle_count == reached) return s_steady_serves;
  s_next_event = 0;
  return false;
}

// A held blank comes at the first catch-up after what holds it let go, as
// if time were stepped cycle by cycle: while one is held every commit
// catches up (a handler alone catches up once, at its end), though the
// catch-up itself steps from event to event.
static void set_deadline(void) {
  const u32 d = interrupts_vblank_held_at_commits() ? 1u : nearest_event();
  psx_next_service_cycle = psx_cycle_count + (d < PSX_SERVICE_HORIZON ? d : PSX_SERVICE_HORIZON);
}

// The catch-up's periodic hooks, as every catch-up runs them.
static void periodic_hooks(u64 target) {
  if (target >= s_next_watchdog) {
    s_next_watchdog = target + kWatchdogPeriod;
    psx_cycles_watchdog_fire();
  }
  if (target >= s_next_pc_sample) {
    s_next_pc_sample = target + kPcSamplePeriod;
    psx_cycles_pc_sample_fire();
  }
}

// Every device stepped from event to event up to guest time.
static void full_catch_up(void) {
  if (g_plp_cycle_diag) ++g_plp_svc_calls;
  psx_in_device_service_set(1);
  s_quiet_event = 0;
  u64 target = psx_cycle_count;
  if (s_devices_synced_cycle < target) {
    // Devices see the counter move with them.
    psx_cycle_count = s_devices_synced_cycle;
    bool served = false;
    for (;;) {
      if (!served) interrupts_service_scheduled_events();
      served = false;
      if (psx_cycle_count >= target) break;
      u64 left = target - psx_cycle_count;
      u32 d = nearest_event();
      u32 step = left < d ? (u32)left : d;
      if (step < d) {
        served = advance_devices_short(step);
      } else {
        // Land one cycle short of the event, then on it.
        if (step >= 2) advance_devices_short(d - 1);
        advance_devices(1);
        s_next_event = 0;
      }
    }
    s_devices_synced_cycle = target;
  }
  set_deadline();
  psx_in_device_service_set(0);
  periodic_hooks(target);
}

static bool narrow_catch_up(void);

// The one busy device stepped alone where that holds, as for a port read;
// never with a kept next event (no device busy).
extern "C" void psx_devices_service_to_now(void) {
  if (!psx_in_device_service && (s_next_event || !narrow_catch_up())) full_catch_up();
}

// The one busy device and the others' nearest event as a cycle, measured at
// the devices' time when not kept; 0 when a narrow catch-up cannot hold.
// No device alone busy is kept too (owner -1), until a schedule changes.
static u64 quiet_event(int *owner) {
  if (s_quiet_event) {
    if (s_quiet_owner < 0) return 0;
    if (psx_device_clocks_owner_pace(s_quiet_owner) == PSX_CLOCK_BUSY) {
      *owner = s_quiet_owner;
      return s_quiet_event;
    }
  }
  // A due blank outside a handler is held by the SIO's progress: its
  // distance does not only count down.
  if (!interrupts_cycles_to_vblank() && interrupts_vblank_clock_distance() != 0xFFFFFFFFu) return 0;
  const int busy = psx_device_clocks_lone_busy();
  u32 d;
  if (busy < 0 || !psx_device_clocks_others_quiet(busy, &d)) {
    s_quiet_owner = -1;
    s_quiet_event = kNoEvent;
    return 0;
  }
  s_quiet_owner = *owner = busy;
  s_quiet_event = d == 0xFFFFFFFFu ? kNoEvent : s_devices_synced_cycle + d;
  return s_quiet_event;
}

// What the full catch-up does when one device alone is busy and no other
// has an event up to now: the others only count down, so stepping the busy
// one alone from event to event and then the others over the whole time at
// once leaves every device, I_STAT and the deadline as the full catch-up
// leaves them, whichever port is read.
static bool narrow_catch_up(void) {
  if (!s_narrow_reads || !s_next_event_kept || psx_in_device_service || psx_cyc_conservative()) return false;
  // A kept next event: no device was busy when it was measured, nor since.
  if (s_next_event) return false;
  const u64 target = psx_cycle_count, from = s_devices_synced_cycle;
  // Nothing to catch up (the full road only sets the deadline), or more
  // than one advance of the others holds.
  if (from >= target || target - from > 0xFFFFFFFFu) return false;
  // Devices see the counter move with them, measured too.
  psx_cycle_count = from;
  int owner = -1;
  const u64 others = quiet_event(&owner);
  if (!others || others <= target) {
    psx_cycle_count = target;
    return false;
  }
  if (g_plp_cycle_diag) ++g_plp_svc_calls;
  psx_in_device_service_set(1);
  for (;;) {
    interrupts_service_scheduled_events();
    if (psx_cycle_count >= target) break;
    const u64 left = target - psx_cycle_count;
    u32 d = psx_device_clocks_owner_distance(owner);
    if (!d) d = 1;
    const u32 step = left < d ? (u32)left : d;
    if (step < d) {
      psx_cycle_count += step;
      psx_device_clocks_owner_advance(owner, step);
    } else {
      if (step >= 2) {
        psx_cycle_count += d - 1;
        psx_device_clocks_owner_advance(owner, d - 1);
      }
      psx_cycle_count += 1;
      psx_device_clocks_owner_advance(owner, 1);
    }
  }
  psx_device_clocks_advance_others((u32)(target - from));
  s_devices_synced_cycle = target;
  s_next_event = 0;
  u32 d = 1;
  if (!interrupts_vblank_held_at_commits()) {
    const u32 own = psx_device_clocks_owner_distance(owner);
    const u64 rest = others == kNoEvent ? kNoEvent : others - target;
    d = own < rest ? own : rest < 0xFFFFFFFFu ? (u32)rest : 0xFFFFFFFEu;
    if (!d) d = 1;
  }
  psx_next_service_cycle = target + (d < PSX_SERVICE_HORIZON ? d : PSX_SERVICE_HORIZON);
  psx_in_device_service_set(0);
  periodic_hooks(target);
  return true;
}

// Any port read: whichever device is the one busy device is stepped alone
// (a narrow catch-up above), the port's own device or another; the read
// then sees every device, I_STAT and the deadline as the full catch-up
// leaves them.
extern "C" void psx_devices_port_sync(u32) {
  // The batch joins the counter without the deadline test: the catch-up
  // below is the one that test would run.
  const u32 b = g_psx_cyc_batch;
  if (b && !psx_cyc_conservative()) {
    g_psx_cyc_batch = 0;
    g_psx_cyc_batch_limit = 0;
    psx_cycle_count += b;
  }
  if (!s_next_event && narrow_catch_up()) return;
  psx_cyc_batch_flush();
  if (s_devices_synced_cycle == psx_cycle_count)
    set_deadline();
  else if (!psx_in_device_service)
    full_catch_up();
}

extern "C" void psx_cycles_watchdog_fire(void) { starvation_watchdog_check(g_guest_store_count, g_mmio_access_count); }

extern "C" void psx_cycles_pc_sample_fire(void) { starvation_ring_pc_sample(); }

extern "C" u64 psx_devices_synced_cycle(void) { return s_devices_synced_cycle; }

extern "C" void psx_devices_mmio_sync(void) {
  psx_cyc_batch_flush();
  if (s_devices_synced_cycle != psx_cycle_count)
    psx_devices_service_to_now();
  else
    set_deadline();
}

extern "C" void psx_advance_cycles_slow(u32 n) {
  if (g_ls_replay_active) {
    // Devices stand still in a replay; only an open window keeps time.
    if (s_cycle_replay_active) psx_cycle_count += n;
    return;
  }
  if (n == 0) return;
  if (!g_event_step_conservative) {
    psx_cyc_commit(n);
    return;
  }
  interrupts_service_scheduled_events();
  for (u32 i = 0; i < n; ++i) {
    advance_devices(1);
    interrupts_service_scheduled_events();
  }
  s_devices_synced_cycle = psx_cycle_count;
  psx_next_service_cycle = 0;
  s_next_event = 0;
}

extern "C" int psx_cycle_replay_begin(u64 start) {
  if (!g_ls_replay_active || s_cycle_replay_active) return 0;
  s_cycle_replay_live = psx_cycle_count;
  psx_cycle_count = start;
  s_cycle_replay_active = true;
  return 1;
}

extern "C" u64 psx_cycle_replay_end(void) {
  u64 reached = psx_cycle_count;
  if (s_cycle_replay_active) {
    psx_cycle_count = s_cycle_replay_live;
    s_cycle_replay_active = false;
  }
  return reached;
}

static void clear_clock_state(void) {
  s_next_event = 0;
  s_quiet_event = 0;
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  g_psx_cyc_bb_defer = 0;
  psx_next_service_cycle = 0;
  psx_in_device_service_set(0);
}

extern "C" void psx_cycles_reset_for_boot(void) {
  clear_clock_state();
  psx_cycle_count = 0;
  s_devices_synced_cycle = 0;
  s_next_watchdog = 0;
  s_next_pc_sample = 0;
}

extern "C" void psx_cycles_resync_after_restore(CPUState *cpu) {
  clear_clock_state();
  s_devices_synced_cycle = psx_cycle_count;
  psx_idle_detector_reset(psx_cycle_count);
  if (cpu) {
    cpu->muldiv_ready_cycle = psx_cycle_count;
    cpu->gte_ready_cycle = psx_cycle_count;
    for (u8 &s : cpu->load_stall) s = 0;
    cpu->load_sink = 0;
    cpu->last_load_reg = PSX_LOAD_REG_NONE;
    cpu->pending_load_reg = PSX_LOAD_REG_NONE;
    cpu->pending_latency = 0;
  }
}
