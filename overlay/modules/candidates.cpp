// Registered native functions: the candidate table, the entry table with
// its rank-ordered chains, the exact-entry bitmap and the per-page index.
#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"

#include "core/interp/interp.h"

#include <string.h>

namespace {

constexpr int kSlots = 65536;
constexpr int kRangeLinkCap = 262144;
constexpr int kPages = 512;

struct EntrySlot {
  u32 entry;
  s32 first; // -1: free
};

struct RangeLink {
  s32 cand;
  s32 next;
};

OverlayCandidate s_cand[OVERLAY_CAND_CAP];
s32 s_cand_count;
EntrySlot s_idx[kSlots];
u32 s_entry_bits[0x200000 / 4 / 32];
RangeLink s_range_links[kRangeLinkCap];
s32 s_range_link_count;
s32 s_range_head[kPages];
int s_range_overflow;
u32 s_range_candidate_generation = 1;
u64 s_dropped;
u32 s_valid;

EntrySlot &slot_for(u32 entry) {
  u32 h = (entry * 31153u) & 0xFFFFu;
  while (s_idx[h].first >= 0 && s_idx[h].entry != entry) h = (h + 1) & 0xFFFFu;
  return s_idx[h]; // never full: slots outnumber candidates
}

void link_ranges(s32 c) {
  const OverlayCandidate &cand = s_cand[c];
  for (int i = 0; i < cand.range_count && !s_range_overflow; ++i) {
    const u32 start = cand.range_start[i];
    if (start >= 0x200000u) continue;
    const u64 end = (u64)start + cand.range_size[i] - 1;
    const u32 last = end >> 12 > 511 ? 511u : (u32)(end >> 12);
    for (u32 p = start >> 12; p <= last; ++p) {
      bool linked = false;
      for (s32 l = s_range_head[p]; l >= 0 && !linked; l = s_range_links[l].next) linked = s_range_links[l].cand == c;
      if (linked) continue;
      if (s_range_link_count >= kRangeLinkCap) {
        s_range_overflow = 1;
        return;
      }
      s_range_links[s_range_link_count] = {c, s_range_head[p]};
      s_range_head[p] = s_range_link_count++;
    }
  }
}

void chain(s32 c) {
  EntrySlot &slot = slot_for(s_cand[c].entry);
  const u8 rank = s_cand[c].rank;
  if (slot.first >= 0 && s_cand[slot.first].rank > rank) {
    s32 at = slot.first;
    while (s_cand[at].next >= 0 && s_cand[s_cand[at].next].rank > rank) at = s_cand[at].next;
    s_cand[c].next = s_cand[at].next;
    s_cand[at].next = c;
    return;
  }
  s_cand[c].next = slot.first;
  slot.entry = s_cand[c].entry;
  slot.first = c;
}

} // namespace

void candidates_reset(void) {
  s_cand_count = 0;
  s_range_link_count = 0;
  s_range_overflow = 0;
  s_dropped = 0;
  s_valid = 0;
  for (EntrySlot &s : s_idx) s = {0, -1};
  memset(s_range_head, 0xFF, sizeof s_range_head);
  entry_bits_clear();
}

int cand_register(u32 entry, OverlayNativeFn fn, const OverlayManifestRecord *rec, s32 owner, u8 rank) {
  if (s_cand_count >= OVERLAY_CAND_CAP) {
    ++s_dropped;
    return 0;
  }
  if (!ranges_record_valid(rec)) return 0;
  const s32 c = s_cand_count++;
  OverlayCandidate &cand = s_cand[c];
  memset(&cand, 0, sizeof cand);
  cand.entry = entry & 0x1FFFFFFFu;
  cand.fn = fn;
  cand.owner = owner;
  cand.rank = rank;
  cand.range_count = rec->range_count;
  u32 sum = 0;
  for (int i = 0; i < rec->range_count; ++i) {
    cand.range_start[i] = rec->range_start[i] & 0x1FFFFFFFu;
    cand.range_size[i] = rec->range_size[i];
    overlay_watch_set_range(cand.range_start[i], cand.range_size[i]);
    sum += overlay_watch_pagegen_sum(cand.range_start[i], cand.range_size[i]);
  }
  cand.expected_crc = rec->crc;
  cand.validated_pagegen = sum;
  const bool fresh = ranges_crc(rec->range_start, rec->range_size, rec->range_count) == rec->crc &&
                     ranges_delay_slots_hashed(rec->range_start, rec->range_size, rec->range_count);
  cand.state = fresh ? OVERLAY_CAND_VALID : OVERLAY_CAND_STALE;
  chain(c);
  entry_bit_set(cand.entry);
  link_ranges(c);
  if (++s_range_candidate_generation == 0) s_range_candidate_generation = 1;
  if (fresh) ++s_valid;
  return 1;
}

int candidates_free(void) { return OVERLAY_CAND_CAP - s_cand_count; }
u64 candidates_dropped(void) { return s_dropped; }
void candidates_add_dropped(u64 n) { s_dropped += n; }

s32 overlay_candidate_count(void) { return s_cand_count; }
OverlayCandidate *overlay_candidate_at(s32 index) {
  return index >= 0 && index < s_cand_count ? &s_cand[index] : nullptr;
}

s32 overlay_candidate_first(u32 entry) { return slot_for(entry & 0x1FFFFFFFu).first; }

void entry_bits_clear(void) { memset(s_entry_bits, 0, sizeof s_entry_bits); }

void entry_bit_set(u32 address) {
  const u32 off = address & 0x1FFFFFFFu;
  if (off < 0x200000u && (off & 3u) == 0) s_entry_bits[off >> 7] |= 1u << ((off >> 2) & 31u);
}

void entry_bits_mark_candidates(void) {
  for (s32 c = 0; c < s_cand_count; ++c) entry_bit_set(s_cand[c].entry);
}

int overlay_modules_entry_bit(u32 address) {
  const u32 off = address & 0x1FFFFFFFu;
  return off < 0x200000u && (off & 3u) == 0 && ((s_entry_bits[off >> 7] >> ((off >> 2) & 31u)) & 1u);
}

s32 range_link_head(u32 page) { return page < (u32)kPages ? s_range_head[page] : -1; }
s32 range_link_next(s32 link) { return s_range_links[link].next; }
s32 range_link_candidate(s32 link) { return s_range_links[link].cand; }
s32 range_link_count(void) { return s_range_link_count; }
int range_index_overflow(void) { return s_range_overflow; }
u32 range_candidate_generation(void) { return s_range_candidate_generation; }

u32 candidates_valid(void) { return s_valid; }
void candidates_valid_add(int delta) {
  if (delta < 0 && s_valid < (u32)-delta) s_valid = 0;
  else s_valid += (u32)delta;
}
