// Dirty pages, the executed-code bitmaps and the overlay watch pages.
#include "core/bus/bus.h"
#include "core/bus/code_integrity.h"
#include "core/bus/code_integrity/code_integrity_parts.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/env/env.h"

#include <cstring>

u32 g_dirty_ram_code_gen = 1;
u32 dirty_ram_bitmap[DIRTY_RAM_BITMAP_WORDS];
u32 g_dirty_ram_dispatch_pc_bitmap[DIRTY_RAM_PC_BITMAP_WORDS];
u32 g_dirty_ram_exec_pc_bitmap[DIRTY_RAM_PC_BITMAP_WORDS];
u32 g_dirty_ram_host_write_gen[DIRTY_RAM_PAGES];

static u32 s_overlay_watch_bitmap[DIRTY_RAM_BITMAP_WORDS];
// The first 64 KiB are pages 0 to 15, watched from the start.
#define LOW_PAGES 0xFFFFu
u64 g_dirty_ram_noted_stores = 0;
static u32 s_overlay_page_gen[DIRTY_RAM_PAGES];

static inline int page_bit(const u32 *bm, u32 page) { return (bm[page >> 5] >> (page & 31)) & 1; }

// Pages of [a, a + len) as the range operations clip them: a wrapping end
// stops at the last page. Returns 0 for an empty or outside range.
static int page_span(u32 a, u32 len, u32 *first, u32 *last) {
  if (a > PSX_RAM_MASK || len == 0) return 0;
  u32 end = a + len - 1;
  if (end < a || end > PSX_RAM_MASK) end = PSX_RAM_MASK;
  *first = a >> 12;
  *last = end >> 12;
  return 1;
}

static void set_pages(u32 *bm, u32 a, u32 len, int on) {
  u32 first, last;
  if (!page_span(a, len, &first, &last)) return;
  for (u32 p = first; p <= last; ++p) {
    if (on)
      bm[p >> 5] |= 1u << (p & 31);
    else
      bm[p >> 5] &= ~(1u << (p & 31));
  }
}

s32 g_dirty_ram_forced = -1;

// Set, non-empty and not beginning with "0".
static int env_set(const char *name) {
  const char *v = psx_env_value(name);
  return v && v[0] != '0';
}

extern "C" s32 dirty_ram_forced_read(void) {
  g_dirty_ram_forced = env_set("PSX_FORCE_INTERP") | env_set("PSX_SHELLWIN_INTERP") << 1;
  return g_dirty_ram_forced;
}

// The bits of words [first, end) of a one-bit-per-word bitmap cleared.
static void clear_word_bits(u32 *bm, u32 first, u32 end) {
  for (; first < end && (first & 31); ++first) bm[first >> 5] &= ~(1u << (first & 31));
  for (; first + 32 <= end; first += 32) bm[first >> 5] = 0;
  for (; first < end; ++first) bm[first >> 5] &= ~(1u << (first & 31));
}

// The interpreter serves a decoded word without a fetch only while its
// executed bit stands, and a block only while its page's generation does.
extern "C" void dirty_ram_code_rewritten(u32 a, u32 end) {
  if (a >= end) return;
  clear_word_bits(g_dirty_ram_exec_pc_bitmap, a >> 2, (end + 3u) >> 2);
  for (u32 p = a >> 12; p <= (end - 1) >> 12; ++p) ++g_dirty_ram_host_write_gen[p];
}

extern "C" void dirty_ram_mark_executable_range(u32 a, u32 len) {
  if (a > PSX_RAM_MASK || len == 0) return;
  psx_kernel_bless_note_range(a, len);
  dirty_ram_note_host_write(a, len);
  const u32 low_before = dirty_ram_bitmap[0] & LOW_PAGES;
  set_pages(dirty_ram_bitmap, a, len, 1);
  ++g_dirty_ram_code_gen;
  // Only the low pages' watch rests on these bits, and only a page turning
  // dirty changes it: a transfer into low RAM marks every word it writes.
  if ((dirty_ram_bitmap[0] & LOW_PAGES) != low_before) dirty_ram_store_watch_rebuild();
}

extern "C" void dirty_ram_clear_image_baseline(void) {
  u32 floor = g_overlay_region_floor;
  if (floor <= 0x10000u) return;
  u32 end = floor < PSX_RAM_SIZE ? floor : PSX_RAM_SIZE;
  set_pages(dirty_ram_bitmap, 0x10000u, end - 0x10000u, 0);
}

extern "C" u32 dirty_ram_get_bitmap(void) { return dirty_ram_bitmap[0]; }

extern "C" u32 dirty_ram_get_bitmap_word(u32 i) {
  return i < DIRTY_RAM_BITMAP_WORDS ? dirty_ram_bitmap[i] : 0;
}

extern "C" u32 dirty_ram_get_bitmap_word_count(void) { return DIRTY_RAM_BITMAP_WORDS; }

extern "C" void dirty_ram_set_bitmap_words(const u32 *src, u32 n) {
  if (!src || n == 0) return;
  if (n > DIRTY_RAM_BITMAP_WORDS) n = DIRTY_RAM_BITMAP_WORDS;
  std::memcpy(dirty_ram_bitmap, src, n * sizeof(u32));
  ++g_dirty_ram_code_gen;
  dirty_ram_store_watch_rebuild();
}

extern "C" void dirty_ram_reset_for_boot(void) {
  std::memset(dirty_ram_bitmap, 0, sizeof dirty_ram_bitmap);
  dirty_ram_text_guard_resync_after_restore();
  std::memset(s_overlay_watch_bitmap, 0, sizeof s_overlay_watch_bitmap);
  std::memset(s_overlay_page_gen, 0, sizeof s_overlay_page_gen);
  std::memset(g_dirty_ram_dispatch_pc_bitmap, 0, sizeof g_dirty_ram_dispatch_pc_bitmap);
  std::memset(g_dirty_ram_exec_pc_bitmap, 0, sizeof g_dirty_ram_exec_pc_bitmap);
  std::memset(g_dirty_ram_exec_page_bitmap, 0, sizeof g_dirty_ram_exec_page_bitmap);
  dirty_ram_store_watch_rebuild();
  psx_store_gate_rebuild();
  dirty_ram_code_rewritten(0, PSX_RAM_SIZE);
  ++g_dirty_ram_code_gen;
}

// The store gate asks again the pages whose watch bit changed (all of them
// the first time): a rebuild runs at stores into the low pages and at each
// kernel body the bless takes up.
static void gate_pages(const u32 *before, const u32 *after) {
  static bool s_gated = false;
  if (!s_gated) {
    s_gated = true;
    psx_store_gate_rebuild();
    return;
  }
  for (u32 w = 0; w < DIRTY_RAM_BITMAP_WORDS; ++w)
    for (u32 changed = before[w] ^ after[w]; changed; changed &= changed - 1)
      psx_store_gate_recheck((w << 17) | ((u32)__builtin_ctz(changed) << 12), 4096);
}

extern "C" void dirty_ram_store_watch_rebuild(void) {
  u32 before[DIRTY_RAM_BITMAP_WORDS];
  std::memcpy(before, g_dirty_ram_store_watch, sizeof before);
  std::memcpy(g_dirty_ram_store_watch, s_overlay_watch_bitmap, sizeof g_dirty_ram_store_watch);
  // A low page's first store makes it dirty; after that only the bless needs
  // its stores.
  g_dirty_ram_store_watch[0] |= (LOW_PAGES & ~dirty_ram_bitmap[0]) | psx_kernel_bless_watch_pages();
  u32 lo = 0, hi = 0;
  // A store that starts up to 3 bytes before the image reaches into it.
  // Once a store made an image page differ, the chunks the guard holds
  // equal are all of it that must be watched.
  if (dirty_ram_text_image_range(&lo, &hi)) {
    const u32 from = lo > 3u ? lo - 3u : 0u;
    u32 text[DIRTY_RAM_BITMAP_WORDS] = {};
    set_pages(text, from, hi - from, 1);
    for (u32 i = 0; i < DIRTY_RAM_BITMAP_WORDS; ++i)
      g_dirty_ram_store_watch[i] |= text[i] & ~dirty_ram_text_modified_bitmap_word(i);
  }
  gate_pages(before, g_dirty_ram_store_watch);
}

// What a store to a page something watches notes, out of line.
static __attribute__((noinline)) void note_watched_store(u32 d, u32 width, u32 value) {
  const u32 page = d >> 12;
  if (d < 0x10000u) {
    if (!page_bit(dirty_ram_bitmap, page)) {
      dirty_ram_bitmap[0] |= 1u << page;
      ++g_dirty_ram_code_gen;
      dirty_ram_store_watch_rebuild();
    }
    psx_kernel_bless_note_store(d);
  }
  dirty_ram_text_note_store(d, width, value);
  if (page_bit(g_dirty_ram_exec_page_bitmap, page)) {
    // 32 words of one bit per instruction cover one page.
    std::memset(&g_dirty_ram_exec_pc_bitmap[page * 32u], 0, 128);
    std::memset(&g_dirty_ram_dispatch_pc_bitmap[page * 32u], 0, 128);
    g_dirty_ram_exec_page_bitmap[page >> 5] &= ~(1u << (page & 31));
    psx_store_gate_recheck(page << 12, 4096);
  }
  if (page_bit(s_overlay_watch_bitmap, page)) {
    ++s_overlay_page_gen[page];
    overlay_loader_note_code_write();
    overlay_loader_active_write_check(d, width);
  }
}

extern "C" void dirty_ram_note_cpu_store(u32 d, u32 width, u32 value) {
  d &= PSX_RAM_MASK;
  ++g_dirty_ram_noted_stores;
  const u32 page = d >> 12;
  // An armed store diagnostic brings every store here: past the low pages,
  // the image and the pages the executed code and the overlays watch there
  // is nothing to note.
  if (dirty_ram_store_only_counted(d, width) && !page_bit(g_dirty_ram_exec_page_bitmap, page) &&
      !page_bit(s_overlay_watch_bitmap, page))
    return;
  note_watched_store(d, width, value);
}

extern "C" void overlay_watch_set_range(u32 a, u32 len) {
  set_pages(s_overlay_watch_bitmap, a, len, 1);
  dirty_ram_store_watch_rebuild();
}

extern "C" void overlay_watch_clear_range(u32 a, u32 len) {
  set_pages(s_overlay_watch_bitmap, a, len, 0);
  dirty_ram_store_watch_rebuild();
}

extern "C" u32 overlay_watch_pagegen_sum(u32 a, u32 len) {
  u32 first, last, sum = 0;
  if (!page_span(a, len, &first, &last)) return 0;
  for (u32 p = first; p <= last; ++p) sum += s_overlay_page_gen[p];
  return sum;
}

extern "C" void overlay_watch_invalidate_after_ram_restore(void) {
  for (u32 &g : s_overlay_page_gen) ++g;
  dirty_ram_code_rewritten(0, PSX_RAM_SIZE);
  overlay_loader_note_code_write();
  dirty_ram_text_guard_resync_after_restore();
  psx_kernel_bless_resync_after_restore();
  overlay_loader_resync_validation_after_restore();
}
