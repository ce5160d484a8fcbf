// The text-image guard: game text pages that a store made differ from the
// executable as loaded from disc stop running their native code.
#include "core/bus/bus.h"
#include "core/bus/code_integrity.h"
#include "core/bus/code_integrity/code_integrity_parts.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"

#include <cstdlib>
#include <cstring>

static const u8 *s_text_ref_image = nullptr;
static u8 *s_text_ref_own = nullptr;
u32 g_text_ref_lo = 0, g_text_ref_hi = 0;
static u32 s_text_modified_bitmap[DIRTY_RAM_BITMAP_WORDS];
static u32 s_text_diverged_bitmap[DIRTY_RAM_BITMAP_WORDS];
static u64 s_text_native_blocked = 0;
static u32 s_text_diverged_pages = 0;
static u64 s_text_exact_mismatches = 0;
static DirtyRamTextMismatch s_text_exact_last = {};

static inline int bit(const u32 *bm, u32 page) { return (bm[page >> 5] >> (page & 31)) & 1; }
static inline void set_bit(u32 *bm, u32 page) { bm[page >> 5] |= 1u << (page & 31); }
static inline void clear_bit(u32 *bm, u32 page) { bm[page >> 5] &= ~(1u << (page & 31)); }

static inline int in_image(u32 a) { return s_text_ref_image && a >= g_text_ref_lo && a < g_text_ref_hi; }

// What is known of each 256-byte chunk of RAM against the image (over the
// part of the chunk the image covers): equal (the bus tests and defines
// those bits), differing, or unknown when neither bit is set. Stores keep it
// up to date, so a dispatch into intact code compares nothing; an unknown
// chunk is compared once.
#define CHUNK_SHIFT DIRTY_RAM_CHUNK_SHIFT
#define CHUNKS DIRTY_RAM_CHUNKS
static u32 s_chunk_differs[CHUNKS / 32];

static void forget_chunks(u32 lo, u32 end) {
  if (lo >= end) return;
  ++g_text_guard_gen;
  for (u32 c = lo >> CHUNK_SHIFT; c <= (end - 1) >> CHUNK_SHIFT && c < CHUNKS; ++c) {
    clear_bit(g_text_chunk_equal, c);
    clear_bit(s_chunk_differs, c);
  }
  psx_store_gate_recheck(lo, end - lo);
}

static int chunk_equal(u32 c) {
  if (bit(g_text_chunk_equal, c)) return 1;
  if (bit(s_chunk_differs, c)) return 0;
  const u32 lo = c << CHUNK_SHIFT, hi = lo + (1u << CHUNK_SHIFT);
  const u32 from = lo > g_text_ref_lo ? lo : g_text_ref_lo, to = hi < g_text_ref_hi ? hi : g_text_ref_hi;
  const int equal = std::memcmp(g_psx_ram + from, s_text_ref_image + (from - g_text_ref_lo), to - from) == 0;
  set_bit(equal ? g_text_chunk_equal : s_chunk_differs, c);
  if (equal) psx_store_gate_close(lo, 1);
  return equal;
}

// Whether RAM [lo, end), inside the image, is known or found equal to it.
static int span_known_equal(u32 lo, u32 end) {
  for (u32 c = lo >> CHUNK_SHIFT; c <= (end - 1) >> CHUNK_SHIFT; ++c)
    if (!chunk_equal(c)) return 0;
  return 1;
}

// A byte about to be stored at d that differs from the image's, or equals it.
static void note_chunk(u32 d, int differs) {
  const u32 c = d >> CHUNK_SHIFT;
  if (differs) {
    if (bit(g_text_chunk_equal, c)) ++g_text_guard_gen;
    clear_bit(g_text_chunk_equal, c);
    set_bit(s_chunk_differs, c);
    psx_store_gate_recheck(c << CHUNK_SHIFT, 1);
  } else if (bit(s_chunk_differs, c)) {
    clear_bit(s_chunk_differs, c); // perhaps equal again: compare when asked
  }
}

// The image in place (null: none) and everything its verdicts rested on gone.
static void set_image(u32 lo, const u8 *image, u32 hi) {
  std::free(s_text_ref_own);
  s_text_ref_own = nullptr;
  s_text_ref_image = image;
  g_text_ref_lo = lo;
  g_text_ref_hi = hi;
  dirty_ram_text_guard_resync_after_restore();
  s_text_native_blocked = 0;
  s_text_exact_mismatches = 0;
  s_text_exact_last = {};
}

extern "C" void dirty_ram_register_text_image(u32 a, const u8 *image, u32 size) {
  if (a > PSX_RAM_MASK || !image || size == 0) return;
  set_image(a, image, a + (size < PSX_RAM_SIZE - a ? size : PSX_RAM_SIZE - a));
}

extern "C" void dirty_ram_unregister_text_image(void) { set_image(0, nullptr, 0); }

extern "C" int dirty_ram_text_image_registered(void) { return s_text_ref_image != nullptr; }

extern "C" int dirty_ram_text_image_range(u32 *lo, u32 *hi) {
  if (!s_text_ref_image) return 0;
  *lo = g_text_ref_lo;
  *hi = g_text_ref_hi;
  return 1;
}

extern "C" void dirty_ram_text_note_store(u32 d, u32 width, u32 value) {
  if (!s_text_ref_image || d >= g_text_ref_hi || d + width <= g_text_ref_lo) return;
  if (d < g_text_ref_lo || width > g_text_ref_hi - d) {
    // Across an edge of the image: only its bytes inside count, one by one.
    for (u32 i = 0; i < width; ++i) {
      const u32 b = (d + i) & PSX_RAM_MASK;
      if (in_image(b)) note_chunk(b, s_text_ref_image[b - g_text_ref_lo] != (u8)(value >> (8 * i)));
    }
    return;
  }
  const u8 *ref = s_text_ref_image + (d - g_text_ref_lo);
  u32 old = width == 4 ? psx_le_get32(ref) : width == 2 ? (u32)(ref[0] | ref[1] << 8) : ref[0];
  u32 mask = width >= 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1u;
  const int differs = ((old ^ value) & mask) != 0;
  if (differs && !bit(s_text_modified_bitmap, d >> 12)) {
    set_bit(s_text_modified_bitmap, d >> 12);
    dirty_ram_store_watch_rebuild(); // the chunks held equal watch the rest of the page
  }
  note_chunk(d, differs);
  // A misaligned store may reach into the next chunk.
  if (((d + width - 1) ^ d) >> CHUNK_SHIFT) note_chunk(d + width - 1, differs);
}

extern "C" void dirty_ram_note_host_write(u32 a, u32 len) {
  if (a >= PSX_RAM_SIZE || len == 0) return;
  const u32 end = len < PSX_RAM_SIZE - a ? a + len : PSX_RAM_SIZE;
  forget_chunks(a, end);
  dirty_ram_code_rewritten(a, end);
}

extern "C" int dirty_ram_text_native_ok(u32 a) {
  if (!in_image(a)) return !dirty_ram_is_dirty(a);
  const u32 page = a >> 12;
  if (bit(s_text_diverged_bitmap, page)) {
    ++s_text_native_blocked;
    return 0;
  }
  if (!bit(s_text_modified_bitmap, page) && !dirty_ram_is_dirty(a)) return 1;
  u32 n = g_text_ref_hi - a < 256u ? g_text_ref_hi - a : 256u;
  if (span_known_equal(a, a + n) || std::memcmp(g_psx_ram + a, s_text_ref_image + (a - g_text_ref_lo), n) == 0)
    return 1;
  set_bit(s_text_diverged_bitmap, page);
  ++s_text_diverged_pages;
  ++s_text_native_blocked;
  return 0;
}

// Records the failed comparison of [lo, lo + len).
static void note_mismatch(u32 lo, u32 len) {
  const u8 *live = g_psx_ram + lo, *ref = s_text_ref_image + (lo - g_text_ref_lo);
  DirtyRamTextMismatch m = {lo, len, lo + len, 0, 0};
  for (u32 i = 0; i < len; ++i) {
    if (live[i] != ref[i]) {
      m = {lo, len, lo + i, live[i], ref[i]};
      break;
    }
  }
  s_text_exact_last = m;
  ++s_text_exact_mismatches;
  ++s_text_native_blocked;
}

extern "C" int dirty_ram_text_native_ok_ranges_settled(const u32 *ranges, u32 count, u32 from, int *settled) {
  int known = 1;
  if (settled) *settled = 0;
  if (!ranges || count == 0 || !s_text_ref_image) return 0;
  from &= 0x1FFFFFFFu;
  int compared = 0;
  for (u32 i = 0; i < count; ++i) {
    u32 start = ranges[2 * i] & 0x1FFFFFFFu, len = ranges[2 * i + 1];
    if (len == 0 || start < g_text_ref_lo || start >= g_text_ref_hi || len > g_text_ref_hi - start) {
      ++s_text_native_blocked;
      return 0;
    }
    u32 end = start + len;
    if (end <= from) continue;
    u32 lo = start > from ? start : from;
    if (!span_known_equal(lo, end)) {
      known = 0;
      if (std::memcmp(g_psx_ram + lo, s_text_ref_image + (lo - g_text_ref_lo), end - lo) != 0) {
        note_mismatch(lo, end - lo);
        return 0;
      }
    }
    compared = 1;
  }
  if (!compared) ++s_text_native_blocked;
  if (settled) *settled = compared && known;
  return compared;
}

extern "C" int dirty_ram_text_native_ok_ranges_from(const u32 *ranges, u32 count, u32 from) {
  return dirty_ram_text_native_ok_ranges_settled(ranges, count, from, nullptr);
}

extern "C" int dirty_ram_text_native_ok_ranges(const u32 *ranges, u32 count) {
  return dirty_ram_text_native_ok_ranges_from(ranges, count, 0);
}

// The registered image may be read-only storage; the first bless that
// changes it takes a private copy to write into.
static u8 *own_image(void) {
  if (!s_text_ref_own) {
    u32 size = g_text_ref_hi - g_text_ref_lo;
    s_text_ref_own = static_cast<u8 *>(std::malloc(size));
    if (!s_text_ref_own) return nullptr;
    std::memcpy(s_text_ref_own, s_text_ref_image, size);
    s_text_ref_image = s_text_ref_own;
  }
  return s_text_ref_own;
}

extern "C" void dirty_ram_text_bless(u32 a, const u8 *src, u32 len) {
  if (!s_text_ref_image || !src || len == 0) return;
  u64 lo = a > g_text_ref_lo ? a : g_text_ref_lo;
  u64 end = (u64)a + len < g_text_ref_hi ? (u64)a + len : g_text_ref_hi;
  if (lo >= end) return;
  const u8 *from = src + (lo - a);
  u32 n = (u32)(end - lo);
  if (std::memcmp(s_text_ref_image + (lo - g_text_ref_lo), from, n) == 0) return;
  u8 *image = own_image();
  if (!image) return;
  std::memcpy(image + (lo - g_text_ref_lo), from, n);
  forget_chunks((u32)lo, (u32)end);
  for (u32 p = (u32)lo >> 12; p <= (u32)(end - 1) >> 12; ++p) s_text_diverged_bitmap[p >> 5] &= ~(1u << (p & 31));
}

extern "C" u64 dirty_ram_text_native_blocked(void) { return s_text_native_blocked; }
extern "C" u32 dirty_ram_text_diverged_pages(void) { return s_text_diverged_pages; }

extern "C" u32 dirty_ram_text_modified_bitmap_word(u32 i) {
  return i < DIRTY_RAM_BITMAP_WORDS ? s_text_modified_bitmap[i] : 0;
}

extern "C" u32 dirty_ram_text_diverged_bitmap_word(u32 i) {
  return i < DIRTY_RAM_BITMAP_WORDS ? s_text_diverged_bitmap[i] : 0;
}

extern "C" void dirty_ram_text_exact_mismatch_stats(u64 *count, DirtyRamTextMismatch *last) {
  if (count) *count = s_text_exact_mismatches;
  if (last) *last = s_text_exact_last;
}

extern "C" void dirty_ram_text_guard_resync_after_restore(void) {
  ++g_text_guard_gen;
  std::memset(g_text_chunk_equal, 0, sizeof g_text_chunk_equal);
  std::memset(s_chunk_differs, 0, sizeof s_chunk_differs);
  std::memset(s_text_modified_bitmap, 0, sizeof s_text_modified_bitmap);
  std::memset(s_text_diverged_bitmap, 0, sizeof s_text_diverged_bitmap);
  s_text_diverged_pages = 0;
  dirty_ram_store_watch_rebuild();
  psx_store_gate_rebuild();
}
