// The bail ledger: which guest call sites were abandoned, and how often.
#include "core/dispatch/dispatch.h"
#include "core/dispatch/syscall.h"

#include "core/irq/irq.h"
#include "core/hooks/host_frames/host_frames.h"

// Counts abandoned guest calls in a fixed hash table keyed by return address and wild pc, probing
// linearly from a home slot. The first call is also copied to the globals, which later calls leave
// alone. The query scans the whole table for the highest count.
#define BAIL_SLOTS 1024u
#define BAIL_PROBES 16u

typedef struct BailSlot {
  u32 site_ra;
  u32 wild_pc;
  u32 site_sp;
  u32 guest_sp;
  u64 count;
  u32 frame;
  u8 used;
} BailSlot;

static BailSlot s_bail[BAIL_SLOTS];
// Pairs that found no slot of their own are not in this number.
static u32 s_bail_unique = 0;
static int s_bail_latched = 0;

u32 g_bail_first_site_ra = 0;
u32 g_bail_first_wild_pc = 0;
u32 g_bail_first_site_sp = 0;
u32 g_bail_first_guest_sp = 0;
u32 g_bail_first_frame = 0;
u32 g_bail_first_in_exc = 0;

extern "C" void psx_bail_record(u32 site_ra, u32 wild_pc, u32 site_sp, u32 guest_sp) {
  const u32 frame = (u32)psx_host_frame_count();
  if (!s_bail_latched) {
    s_bail_latched = 1;
    g_bail_first_site_ra = site_ra;
    g_bail_first_wild_pc = wild_pc;
    g_bail_first_site_sp = site_sp;
    g_bail_first_guest_sp = guest_sp;
    g_bail_first_frame = frame;
    g_bail_first_in_exc = (u32)psx_get_in_exception();
  }
  // The mask needs a power-of-two table size. For 0x80010008 and 1 the products' low bits are 392
  // and 567, giving slot 959.
  const u32 home = ((site_ra * 433u) ^ (wild_pc * 567u)) & (BAIL_SLOTS - 1);
  for (u32 i = 0; i < BAIL_PROBES; ++i) {
    BailSlot &s = s_bail[(home + i) & (BAIL_SLOTS - 1)];
    if (s.used && s.site_ra == site_ra && s.wild_pc == wild_pc) {
      ++s.count;
      return;
    }
    // Slots are never emptied, so a free one proves the pair is not stored further along.
    if (!s.used) {
      // Both sp values and the frame stay those of the pair's first sighting.
      s = BailSlot{site_ra, wild_pc, site_sp, guest_sp, 1, frame, 1};
      ++s_bail_unique;
      return;
    }
  }
  // Every probe belongs to another site: the home slot takes the count.
  ++s_bail[home].count;
}

extern "C" void psx_bail_ledger_top(u32 *site_ra, u32 *wild_pc, u32 *site_sp, u32 *guest_sp,
                                    u64 *count, u32 *unique) {
  const BailSlot *top = nullptr;
  // On equal counts the lower slot wins.
  for (const BailSlot &s : s_bail)
    if (s.used && (!top || s.count > top->count)) top = &s;
  // An empty ledger reports zeros.
  const BailSlot none = {};
  if (!top) top = &none;
  if (site_ra) *site_ra = top->site_ra;
  if (wild_pc) *wild_pc = top->wild_pc;
  if (site_sp) *site_sp = top->site_sp;
  if (guest_sp) *guest_sp = top->guest_sp;
  if (count) *count = top->count;
  if (unique) *unique = s_bail_unique;
}
