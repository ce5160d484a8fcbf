// Kernel table calls (A0/B0/C0): a ring of the newest and a count per call.
#include "core/diag/diag.h"
#include "core/diag/trace_hooks.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/hooks/handler_flag/handler_flag.h"

namespace {
// Each recorded kernel call goes into the ring slot its sequence number selects and is counted in
// an open-addressed table keyed by table and index. A count of 0 marks a table slot as free, so
// recording and lookup share one probe.
struct CallSlot {
  u32 table, index;
  u64 count;
};
} // namespace

static BiosCallEntry s_bioscall_ring[BIOSCALL_RING_SIZE];
static u64 s_bioscall_seq;
static CallSlot s_bioscall_unique[BIOSCALL_UNIQUE_SLOTS];
static u32 s_bioscall_unique_count;

static CallSlot *find_slot(u32 table, u32 index) {
  // Table 0xA0, index 1 gives 40 ^ 433 = 409 before the mask; the mask works only for a
  // power-of-two slot count.
  const u32 start = ((table >> 2) ^ (index * 433u)) & (BIOSCALL_UNIQUE_SLOTS - 1);
  for (u32 i = 0; i < BIOSCALL_UNIQUE_SLOTS; ++i) {
    CallSlot &s = s_bioscall_unique[(start + i) & (BIOSCALL_UNIQUE_SLOTS - 1)];
    // Entries are not removed one by one, so the first free slot proves the key is absent.
    if (s.count == 0 || (s.table == table && s.index == index)) return &s;
  }
  return nullptr;
}

extern "C" void psx_bioscall_record(u32 table, u32 index, u32 func, u32 a0, u32 a1, u32 a2, u32 a3, u32 ra) {
  BiosCallEntry &e = s_bioscall_ring[s_bioscall_seq & (BIOSCALL_RING_SIZE - 1)];
  e = {s_bioscall_seq, table, index, func, {a0, a1, a2, a3}, ra, g_debug_current_func_addr,
       (u32)psx_host_frame_count(), (u8)(psx_handler_flag() != 0)};
  ++s_bioscall_seq;
  CallSlot *s = find_slot(table, index);
  // With the table full, a new call stays in the ring but goes uncounted.
  if (!s) return;
  if (s->count == 0) {
    *s = {table, index, 0};
    ++s_bioscall_unique_count;
  }
  ++s->count;
}

extern "C" u64 psx_bioscall_seq_get(void) { return s_bioscall_seq; }
extern "C" u32 psx_bioscall_unique_count(void) { return s_bioscall_unique_count; }

extern "C" int psx_bioscall_get(u64 seq, BiosCallEntry *out) {
  const BiosCallEntry &e = s_bioscall_ring[seq & (BIOSCALL_RING_SIZE - 1)];
  // A zeroed slot also carries sequence 0, so the range test must accompany the match.
  if (!out || seq >= s_bioscall_seq || e.seq != seq) return 0;
  *out = e;
  return 1;
}

extern "C" u64 psx_bioscall_unique_get(u32 table, u32 index) {
  const CallSlot *s = find_slot(table, index);
  return s && s->count ? s->count : 0;
}

extern "C" void psx_bioscall_unique_slot(u32 i, u32 *table, u32 *index, u64 *count) {
  const CallSlot &s = s_bioscall_unique[i & (BIOSCALL_UNIQUE_SLOTS - 1)];
  *table = s.table;
  *index = s.index;
  *count = s.count;
}
