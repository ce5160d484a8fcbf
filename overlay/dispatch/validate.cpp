// Whether guest RAM still holds the code a candidate was compiled from:
// the page generations answer while nothing was written, a CRC otherwise.
// Also the range lookup of the dispatcher-return calling style.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"

#include "core/interp/interp.h"
#include "overlay/modules/module_parts.h"

#include <string.h>

namespace {

struct RangeSlot {
  u32 address, generation;
  s32 candidate;
};

RangeSlot s_range_cache[16384];

u32 pagegen_sum(const OverlayCandidate &c) {
  u32 sum = 0;
  for (int i = 0; i < c.range_count; ++i) sum += overlay_watch_pagegen_sum(c.range_start[i], c.range_size[i]);
  return sum;
}

// The delay-slot rule reads manifest (KSEG0) addresses.
bool delay_slots_hashed(const OverlayCandidate &c) {
  u32 starts[OVERLAY_MAX_RANGES];
  for (int i = 0; i < c.range_count; ++i) starts[i] = c.range_start[i] | 0x80000000u;
  return ranges_delay_slots_hashed(starts, c.range_size, c.range_count);
}

bool code_matches(OverlayCandidate &c, u32 sum) {
  const u32 crc = ranges_crc(c.range_start, c.range_size, c.range_count);
  ++g_ovl_count.rehash;
  g_ovl_count.last_crc = crc;
  c.validated_pagegen = sum;
  return crc == c.expected_crc && delay_slots_hashed(c);
}

void become_valid(OverlayCandidate &c, bool count_revalidation) {
  if (c.state != OVERLAY_CAND_VALID) {
    if (count_revalidation) ++g_ovl_count.revalidations;
    c.state = OVERLAY_CAND_VALID;
    candidates_valid_add(1);
  }
}

void become_stale(OverlayCandidate &c) {
  ++g_ovl_count.rehash_miss;
  if (c.state == OVERLAY_CAND_VALID) {
    ++g_ovl_count.invalidations;
    candidates_valid_add(-1);
  }
  c.state = OVERLAY_CAND_STALE;
  ++g_ovl_count.stale_blocked;
}

u32 lowest_start(const OverlayCandidate &c) {
  u32 low = ~0u;
  for (int i = 0; i < c.range_count; ++i)
    if (c.range_start[i] < low) low = c.range_start[i];
  return low;
}

} // namespace

int candidate_accept(s32 index) {
  OverlayCandidate &c = *overlay_candidate_at(index);
  if (c.state == OVERLAY_CAND_BLACKLISTED) return 0;
  const u32 sum = pagegen_sum(c);
  if (sum == c.validated_pagegen) {
    if (c.state == OVERLAY_CAND_STALE) return 0;
    ++g_ovl_count.fastpath;
    return 1;
  }
  if (code_matches(c, sum)) {
    become_valid(c, true);
    return 1;
  }
  become_stale(c);
  return 0;
}

int candidate_blacklist(OverlayCandidate *c) {
  if (c->state == OVERLAY_CAND_BLACKLISTED) return 0;
  if (c->state == OVERLAY_CAND_VALID) candidates_valid_add(-1);
  c->state = OVERLAY_CAND_BLACKLISTED;
  return 1;
}

int candidate_covers(const OverlayCandidate *c, u32 a) {
  for (int i = 0; i < c->range_count; ++i)
    if (c->range_start[i] <= a && a - c->range_start[i] < c->range_size[i]) return 1;
  return 0;
}

int range_validate(s32 index, u32 a, int recheck, int *matched) {
  OverlayCandidate &c = *overlay_candidate_at(index);
  if (c.state == OVERLAY_CAND_BLACKLISTED || !candidate_covers(&c, a) || c.entry != lowest_start(c)) return 0;
  const u32 sum = pagegen_sum(c);
  if (sum == c.validated_pagegen) {
    if (c.state == OVERLAY_CAND_STALE && !recheck) return 0;
    if (c.state == OVERLAY_CAND_VALID) {
      ++g_ovl_count.fastpath;
      if (matched) *matched = 1;
      return 1;
    }
  }
  if (code_matches(c, sum)) {
    if (matched) *matched = 1;
    become_valid(c, false);
    return 1;
  }
  if (matched) *matched = 0;
  if (!recheck) become_stale(c);
  return 0;
}

int range_candidate_matches(s32 candidate, u32 address) {
  if (!overlay_candidate_at(candidate)) return 0;
  return range_validate(candidate, address & 0x1FFFFFFFu, 0, nullptr);
}

void range_cache_clear(void) {
  for (RangeSlot &s : s_range_cache) s = {0, 0, -1};
}

s32 overlay_find_by_range(u32 a) {
  if (!g_ovl_initialised || a > 0x1FFFFFu) return -1;
  RangeSlot &slot = s_range_cache[(a * 14769u) & 0x3FFFu];
  const u32 gen = range_candidate_generation();
  if (slot.address == a && slot.generation == gen && slot.candidate >= 0 && range_validate(slot.candidate, a, 0, nullptr))
    return slot.candidate;
  s32 best = -1;
  auto offer = [&](s32 c) {
    if (!range_validate(c, a, 0, nullptr)) return;
    const OverlayCandidate *b = best >= 0 ? overlay_candidate_at(best) : nullptr;
    const OverlayCandidate *o = overlay_candidate_at(c);
    if (!b || o->rank > b->rank || (o->rank == b->rank && c > best)) best = c;
  };
  if (range_index_overflow()) {
    for (s32 c = 0; c < overlay_candidate_count(); ++c) offer(c);
  } else {
    for (s32 l = range_link_head(a >> 12); l >= 0; l = range_link_next(l)) offer(range_link_candidate(l));
  }
  slot = {a, gen, best};
  return best;
}
