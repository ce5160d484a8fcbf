// Dispatches to guest addresses without compiled code: a ring of the newest
// and a count per physical address. Always on; read by the crash report.
#include "core/diag/diag.h"
#include "core/diag/crash_trace.h"
#include "core/hooks/host_frames/host_frames.h"

namespace {
struct UniqueSlot {
  u32 phys;
  u64 count;
};
} // namespace

static UnknownDispatchEntry s_unknown_ring[UNKNOWN_RING_SIZE];
static u64 s_unknown_seq;
static UniqueSlot s_unknown_unique[UNKNOWN_UNIQUE_SLOTS];
static int s_unknown_unique_count;

// The slot holding phys, else the first empty one on its probe path, else null.
static UniqueSlot *find_slot(u32 phys) {
  const u32 start = (phys >> 2) & (UNKNOWN_UNIQUE_SLOTS - 1);
  for (u32 i = 0; i < UNKNOWN_UNIQUE_SLOTS; ++i) {
    UniqueSlot &s = s_unknown_unique[(start + i) & (UNKNOWN_UNIQUE_SLOTS - 1)];
    if (s.phys == phys || s.phys == 0) return &s;
  }
  return nullptr;
}

static void count_unique(u32 phys) {
  if (phys == 0) return; // 0 marks an empty slot
  UniqueSlot *s = find_slot(phys);
  if (!s) return;
  if (s->phys == 0) {
    s->phys = phys;
    ++s_unknown_unique_count;
  }
  ++s->count;
}

extern "C" void psx_unknown_dispatch_record(u32 address, u32 phys, u32 ra, u32 a0, u32 a1) {
  s_unknown_ring[s_unknown_seq & (UNKNOWN_RING_SIZE - 1)] = {s_unknown_seq, address, phys, ra, a0, a1,
                                                              (u32)psx_host_frame_count()};
  ++s_unknown_seq;
  count_unique(phys);
}

extern "C" void crash_trace_unknown_unique_slot(u32 i, u32 *phys, u64 *count) {
  const UniqueSlot &s = s_unknown_unique[i & (UNKNOWN_UNIQUE_SLOTS - 1)];
  *phys = s.phys;
  *count = s.count;
}

extern "C" void crash_trace_unknown_unique_rebuild(void) {
  for (UniqueSlot &s : s_unknown_unique) s = {};
  s_unknown_unique_count = 0;
  const u64 ring = UNKNOWN_RING_SIZE;
  const u64 held = s_unknown_seq < ring ? s_unknown_seq : ring;
  for (u64 seq = s_unknown_seq - held; seq < s_unknown_seq; ++seq)
    count_unique(s_unknown_ring[seq & (UNKNOWN_RING_SIZE - 1)].phys);
}

extern "C" void crash_trace_unknown_get(UnknownDispatchEntry *out, u16 index) {
  if (out) *out = s_unknown_ring[index];
}

extern "C" u64 crash_trace_unknown_seq_get(void) { return s_unknown_seq; }
extern "C" int crash_trace_unknown_unique_count(void) { return s_unknown_unique_count; }

extern "C" u64 crash_trace_unknown_unique_get(u32 phys) {
  const UniqueSlot *s = phys ? find_slot(phys) : nullptr;
  return s && s->phys == phys ? s->count : 0;
}
