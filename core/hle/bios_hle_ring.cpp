// The ring of BIOS-table calls the high-level hook saw, for the debug
// server. Repeated identical calls (a polling loop) fold into one record.
#include "core/hle/hle.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/irq/irq.h"

// Keeps recent BIOS-table calls in a fixed array indexed by sequence number. Attaching or
// detaching a reader changes the count first and then rearms the hook, which depends on it;
// without readers, recording returns at once. A repeat found among the newest records raises its
// count and leaves s_seq alone. Records stay readable after a detach, until newer ones overwrite
// them.
static PsxHleRecord s_ring[PSX_HLE_RING_SIZE];
static u64 s_seq;
static u32 s_readers;

#define HLE_RING_FOLD_DEPTH 8u

// The current TCB through the kernel's pointer at 0xA0000108, when that is
// a RAM address.
static u32 current_thread(void) {
  const u32 p = psx_read_word_raw(0xA0000108u);
  // Segment bits are ignored in the test but kept in the result: 0x80012340 is checked as
  // 0x00012340.
  return (p & 0x1FFFFFFFu) < 0x200000u ? p : 0;
}

// The mask needs a power-of-two ring size.
static PsxHleRecord &slot(u64 seq) { return s_ring[seq & (PSX_HLE_RING_SIZE - 1)]; }

extern "C" void psx_hle_ring_attach(void) {
  ++s_readers;
  bios_hle_hook_rearm();
}

extern "C" void psx_hle_ring_detach(void) {
  // An extra detach must not wrap the count, which would look like readers.
  if (s_readers) --s_readers;
  bios_hle_hook_rearm();
}

extern "C" int psx_hle_ring_attached(void) { return s_readers != 0; }

extern "C" void psx_hle_ring_record(u32 vector, u32 function, const CPUState *cpu, u32 result, u8 outcome) {
  if (!s_readers) return;
  PsxHleRecord n{};
  n.vector = vector;
  n.function = function;
  for (int i = 0; i < 4; ++i) n.a[i] = cpu->gpr[4 + i];
  n.ra = cpu->gpr[31];
  n.result = result;
  n.thread = current_thread();
  n.outcome = outcome;
  n.in_exception = (u8)(psx_get_in_exception() != 0);
  const u64 now = psx_get_cycle_count();
  for (u64 back = 1; back <= HLE_RING_FOLD_DEPTH && back <= s_seq; ++back) {
    PsxHleRecord &r = slot(s_seq - back);
    if (r.vector == n.vector && r.function == n.function && r.outcome == n.outcome && r.a[0] == n.a[0] &&
        r.a[1] == n.a[1] && r.a[2] == n.a[2] && r.a[3] == n.a[3] && r.ra == n.ra && r.result == n.result &&
        r.thread == n.thread && r.in_exception == n.in_exception) {
      ++r.count;
      r.last_cycle = now;
      return;
    }
  }
  n.seq = s_seq;
  n.first_cycle = n.last_cycle = now;
  n.count = 1;
  slot(s_seq) = n;
  ++s_seq;
}

extern "C" u64 psx_hle_ring_seq(void) { return s_seq; }

extern "C" const PsxHleRecord *psx_hle_ring_entry(u64 sequence) {
  // With s_seq at 16385, sequence 0 has been overwritten and 1 is the oldest kept.
  if (sequence >= s_seq || s_seq - sequence > PSX_HLE_RING_SIZE) return nullptr;
  return &slot(sequence);
}
