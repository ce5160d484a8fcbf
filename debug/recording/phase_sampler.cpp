/*
 * Samples the execution phase from a detached thread and sorts each sample into a per-second slot
 * and running totals. Native and static samples also count an address in their own hot table.
 * Slots are reused every 64 seconds, so a reader must compare the second stored in the slot.
 */
#include "debug/recording/phase_sampler.h"

#include <thread>

#include "core/cpu/cpu.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/irq/irq.h"
#include "platform/host_time/host_time.h"

namespace {
PhaseSlot s_phase[PHASE_SLOTS];
u64 s_phase_samples_all, s_phase_interp_all;
PhaseHotTable s_phot, s_phots;
} // namespace

void phot_add_to(u32 *addrs, u64 *counts, u64 *drops, u32 address) {
  if (!address) return;
  // Address 0x1008 gives 1026 * 2481 = 2,545,506, so probing starts at slot 1890 and ends at 1905.
  // Entries are never removed here, so an empty slot proves the address is absent.
  const u32 h = (address >> 2) * 2481u;
  for (u32 i = 0; i < PHOT_PROBES; ++i) {
    const u32 slot = (h + i) & (PHOT_SIZE - 1);
    if (addrs[slot] == address) {
      ++counts[slot];
      return;
    }
    if (!addrs[slot]) {
      addrs[slot] = address;
      counts[slot] = 1;
      return;
    }
  }
  ++*drops;
}

void phase_sampler_tick(u64 now_ms, int phase, int in_exception) {
  const u64 second = now_ms / 1000;
  PhaseSlot &s = s_phase[second & (PHASE_SLOTS - 1)];
  // Second 130 shares slot 2 with second 66, whose counts are cleared here first.
  if (s.second != second) s = PhaseSlot{second, 0, 0, 0, 0, 0, 0};
  ++s.total;
  ++s_phase_samples_all;
  switch (phase) {
  case 1:
    ++s.interp;
    ++s_phase_interp_all;
    break;
  case 2:
    ++s.native;
    ++s_phot.total;
    phot_add_to(s_phot.addr, s_phot.count, &s_phot.drops, overlay_loader_get_inprogress());
    break;
  case 3:
    ++s.statik;
    ++s_phots.total;
    phot_add_to(s_phots.addr, s_phots.count, &s_phots.drops, g_psx_last_fn_entry);
    break;
  case 4: ++s.gpu; break;
  default: break;
  }
  if (in_exception) ++s.exc;
}

void phase_sampler_start(void) {
  static bool started = false;
  if (started) return;
  started = true;
  try {
    std::thread([] {
      for (;;) {
        psx_host_sleep_ms(1);
        phase_sampler_tick(psx_host_mono_ms(), psx_exec_phase(), psx_get_in_exception());
      }
    }).detach();
  } catch (...) {
    // If the thread cannot be created, a later call may try again.
    started = false;
  }
}

const PhaseSlot *phase_slot(u64 second) { return &s_phase[second & (PHASE_SLOTS - 1)]; }
u64 phase_samples_all(void) { return s_phase_samples_all; }
u64 phase_interp_all(void) { return s_phase_interp_all; }
const PhaseHotTable *phase_hot_table(int statik) { return statik ? &s_phots : &s_phot; }
