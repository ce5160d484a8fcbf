// Manifest records of modules not loaded yet, indexed by entry, by module
// and by RAM page, so the lazy loader finds a module for an address without
// loading any.
#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"

#include "core/interp/interp.h"

#include <string.h>

namespace {

constexpr int kLazyCap = 65536;
constexpr int kBuckets = 65536;
constexpr int kLinkCap = 524288;
constexpr int kPages = 512;

enum Verdict : u8 { VERDICT_UNKNOWN, VERDICT_MATCH, VERDICT_MISMATCH };

struct LazyRecord {
  s32 owner; // cache index
  OverlayManifestRecord rec;
  u32 pagegen;
  u32 last_crc;
  Verdict verdict;
  s32 next_in_bucket;
  s32 next_in_bundle;
};

struct PageLink {
  s32 record;
  s32 next;
};

LazyRecord s_lazy[kLazyCap];
int s_lazy_count;
s32 s_bucket[kBuckets];
s32 s_bundle[OVERLAY_CACHE_IDX_CAP];
PageLink s_links[kLinkCap];
int s_link_count;
s32 s_page_head[kPages], s_page_tail[kPages];
int s_overflow;
u32 s_lazy_loader_gen = 1;

u32 bucket_of(u32 address) { return (address * 31153u) & 0xFFFFu; }

bool link_page(int record, u32 page) {
  for (s32 l = s_page_head[page]; l >= 0; l = s_links[l].next)
    if (s_links[l].record == record) return true;
  if (s_link_count >= kLinkCap) return false;
  const int l = s_link_count++;
  s_links[l] = {record, -1};
  if (s_page_tail[page] >= 0) s_links[s_page_tail[page]].next = l;
  else s_page_head[page] = l;
  s_page_tail[page] = l;
  return true;
}

bool lazy_man_matches(LazyRecord &r) {
  const OverlayManifestRecord &m = r.rec;
  if (!ranges_record_valid(&m)) {
    r.verdict = VERDICT_MISMATCH;
    return false;
  }
  u32 sum = 0;
  for (int i = 0; i < m.range_count; ++i) sum += overlay_watch_pagegen_sum(m.range_start[i] & 0x1FFFFFFFu, m.range_size[i]);
  if (r.verdict != VERDICT_UNKNOWN && sum == r.pagegen) return r.verdict == VERDICT_MATCH;
  r.last_crc = ranges_crc(m.range_start, m.range_size, m.range_count);
  r.pagegen = sum;
  const bool ok = r.last_crc == m.crc && ranges_delay_slots_hashed(m.range_start, m.range_size, m.range_count);
  r.verdict = ok ? VERDICT_MATCH : VERDICT_MISMATCH;
  return ok;
}

bool module_open(int owner) {
  const OverlayCacheEntry *e = cache_entry_at(owner);
  return e && !e->load_failed && !e->suppressed && !loaded_path_known(e->path);
}

// A module every one of whose records is indexed and matches RAM now.
bool bundle_matches(int owner) {
  const OverlayCacheEntry *e = cache_entry_at(owner);
  if (!e || e->manifest_records < 1 || e->indexed_records != e->manifest_records) return false;
  for (s32 r = s_bundle[owner]; r >= 0; r = s_lazy[r].next_in_bundle)
    if (!lazy_man_matches(s_lazy[r])) return false;
  return true;
}

// Higher compiler kind, then the later write, then the greater path.
bool better(int a, int b) {
  if (b < 0) return true;
  const OverlayCacheEntry *x = cache_entry_at(a), *y = cache_entry_at(b);
  if (x->kind != y->kind) return x->kind > y->kind;
  if (x->write_time != y->write_time) return x->write_time > y->write_time;
  return strcmp(x->path, y->path) > 0;
}

struct Choice {
  int exact = -1, bundle = -1;
  void offer(int owner, LazyRecord &r) {
    if (!lazy_man_matches(r)) return;
    if (better(owner, exact)) exact = owner;
    if (bundle_matches(owner) && better(owner, bundle)) bundle = owner;
  }
};

bool range_contains(const OverlayManifestRecord &m, u32 address) {
  for (int i = 0; i < m.range_count; ++i) {
    const u32 s = m.range_start[i] & 0x1FFFFFFFu;
    if (s <= address && (u64)address < (u64)s + m.range_size[i]) return true;
  }
  return false;
}

} // namespace

void lazy_indexes_clear(void) {
  s_lazy_count = 0;
  s_link_count = 0;
  s_overflow = 0;
  memset(s_bucket, 0xFF, sizeof s_bucket);
  memset(s_bundle, 0xFF, sizeof s_bundle);
  memset(s_page_head, 0xFF, sizeof s_page_head);
  memset(s_page_tail, 0xFF, sizeof s_page_tail);
}

namespace {
// Every list head is -1 from the start: a lookup before the first scan finds
// an empty index instead of following zero heads round record 0 for ever.
[[maybe_unused]] const bool s_empty_from_start = (lazy_indexes_clear(), true);
} // namespace

void lazy_index_entry(int entry_index, const OverlayManifestRecord *recs, int count) {
  OverlayCacheEntry *e = cache_entry_at(entry_index);
  if (!e || s_overflow) return;
  for (int k = 0; k < count; ++k) {
    const OverlayManifestRecord &m = recs[k];
    if (!m.from_f || m.range_count < 1) continue;
    entry_bit_set(m.entry);
    if (s_lazy_count >= kLazyCap) {
      s_overflow = 1;
      return;
    }
    const int r = s_lazy_count++;
    LazyRecord &lr = s_lazy[r];
    lr = LazyRecord{entry_index, m, 0, 0, VERDICT_UNKNOWN, -1, -1};
    lr.next_in_bundle = s_bundle[entry_index];
    s_bundle[entry_index] = r;
    ++e->indexed_records;
    const u32 b = bucket_of(m.entry);
    lr.next_in_bucket = s_bucket[b];
    s_bucket[b] = r;
    for (int i = 0; i < m.range_count; ++i) {
      const u32 start = m.range_start[i] & 0x1FFFFFFFu;
      overlay_watch_set_range(start, m.range_size[i]);
      if (start >= 0x200000u) continue;
      const u64 end = (u64)start + m.range_size[i] - 1;
      const u32 last = end >> 12 > 511 ? 511u : (u32)(end >> 12);
      for (u32 p = start >> 12; p <= last; ++p)
        if (!link_page(r, p)) {
          s_overflow = 1;
          return;
        }
    }
  }
}

int lazy_bundle_matches(int entry_index) { return bundle_matches(entry_index); }

int lazy_choose_module(u32 address, u32 region_base) {
  Choice c;
  for (s32 r = s_bucket[bucket_of(address)]; r >= 0; r = s_lazy[r].next_in_bucket) {
    LazyRecord &lr = s_lazy[r];
    if ((lr.rec.entry & 0x1FFFFFFFu) != address || !module_open(lr.owner)) continue;
    if (cache_entry_at(lr.owner)->region == region_base) {
      if (lazy_man_matches(lr) && better(lr.owner, c.exact)) c.exact = lr.owner;
    }
    if (lazy_man_matches(lr) && bundle_matches(lr.owner) && better(lr.owner, c.bundle)) c.bundle = lr.owner;
  }
  if (c.exact < 0 && address < 0x200000u) {
    for (s32 l = s_page_head[address >> 12]; l >= 0; l = s_links[l].next) {
      LazyRecord &lr = s_lazy[s_links[l].record];
      if ((lr.rec.entry & 0x1FFFFFFFu) == address || !module_open(lr.owner)) continue;
      if (cache_entry_at(lr.owner)->region != region_base || !range_contains(lr.rec, address)) continue;
      c.offer(lr.owner, lr);
    }
  }
  if (c.bundle >= 0 && c.exact >= 0 && cache_entry_at(c.exact)->kind > cache_entry_at(c.bundle)->kind)
    return c.exact;
  return c.bundle >= 0 ? c.bundle : c.exact;
}

int lazy_entry_recorded(u32 address) {
  address &= 0x1FFFFFFFu;
  for (s32 r = s_bucket[bucket_of(address)]; r >= 0; r = s_lazy[r].next_in_bucket)
    if ((s_lazy[r].rec.entry & 0x1FFFFFFFu) == address) return 1;
  return 0;
}
void lazy_entry_visit(u32 address, LazyRecordVisit visit, void *ctx) {
  address &= 0x1FFFFFFFu;
  for (s32 r = s_bucket[bucket_of(address)]; r >= 0; r = s_lazy[r].next_in_bucket)
    if ((s_lazy[r].rec.entry & 0x1FFFFFFFu) == address) visit(ctx, r, s_lazy[r].owner, &s_lazy[r].rec);
}
int lazy_record_count(void) { return s_lazy_count; }
int lazy_record_overflow(void) { return s_overflow; }

void lazy_generation_advance(void) {
  if (++s_lazy_loader_gen == 0) s_lazy_loader_gen = 1;
}

u32 overlay_modules_lazy_generation(void) { return s_lazy_loader_gen; }

int overlay_loader_has_cached_crc(u32 region, u32 crc) {
  for (int i = 0; i < cache_entry_count(); ++i) {
    const OverlayCacheEntry *e = cache_entry_at(i);
    if (e->region != region || e->crc != crc || !e->manifest_indexed || e->load_failed) continue;
    if (bundle_matches(i)) return 1;
  }
  return 0;
}
