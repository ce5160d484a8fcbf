// The starvation ring: device accesses and pc samples kept for the report of
// a guest that waits on a device which never answers.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/diag/diag_rings.h"
#include "core/hooks/handler_flag/handler_flag.h"
#include "platform/time/time.h"

#include <stdio.h>
#include <string.h>

// Writes each device access or pc sample into the slot its sequence number selects, with guest
// time, host time and the last known function and store. Samples are taken only while the watchdog
// is enabled; direct records do not depend on it. The dump reads through the same checked getter
// as other readers.
static PsxStarvationRecord s_ring[PSX_STARVATION_RING_SIZE];
static u64 s_seq;

extern "C" void starvation_ring_record(u8 kind, u32 v0, u32 v1, u32 v2) {
  PsxStarvationRecord &e = s_ring[s_seq & (PSX_STARVATION_RING_SIZE - 1)];
  e.seq = s_seq;
  e.cyc = psx_get_cycle_count();
  e.us = plat_monotonic_ns() / 1000u;
  e.func = g_debug_current_func_addr;
  e.store_pc = g_debug_last_store_pc;
  e.value[0] = v0;
  e.value[1] = v1;
  e.value[2] = v2;
  e.kind = kind;
  e.in_exc = (u8)(psx_handler_flag() != 0);
  ++s_seq;
}

extern "C" void starvation_ring_pc_sample(void) {
  if (starvation_watchdog_enabled()) starvation_ring_record(PSX_STARVATION_PC_SAMPLE, 0, 0, 0);
}

extern "C" u64 starvation_ring_total(void) { return s_seq; }

extern "C" int starvation_ring_get(u64 seq, PsxStarvationRecord *out) {
  const PsxStarvationRecord &e = s_ring[seq & (PSX_STARVATION_RING_SIZE - 1)];
  // After 5000 records, slot 100 holds number 4196, so a request for 100 fails the match. The
  // range test covers the empty ring, whose zeroed slot 0 would match number 0.
  if (seq >= s_seq || e.seq != seq) return 0;
  if (out) *out = e;
  return 1;
}

extern "C" void starvation_ring_dump(void) {
  // With 40 records the dump covers numbers 8 to 39; with 5 it covers 0 to 4.
  const u64 n = s_seq < 32 ? s_seq : 32;
  fprintf(stderr, "starvation ring: %llu records, newest %llu:\n", (unsigned long long)s_seq,
          (unsigned long long)n);
  for (u64 seq = s_seq - n; seq < s_seq; ++seq) {
    PsxStarvationRecord e;
    if (!starvation_ring_get(seq, &e)) continue;
    fprintf(stderr, "  #%llu cyc=%llu kind=%u func=0x%08X store_pc=0x%08X in_exc=%u values=0x%X 0x%X 0x%X\n",
            (unsigned long long)e.seq, (unsigned long long)e.cyc, e.kind, e.func, e.store_pc, e.in_exc,
            e.value[0], e.value[1], e.value[2]);
  }
  // The watchdog halts the run straight after this dump, so the lines must be out by then.
  fflush(stderr);
}

extern "C" void starvation_ring_reset(void) {
  memset(s_ring, 0, sizeof s_ring);
  s_seq = 0;
}
