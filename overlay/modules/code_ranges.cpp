// When a recorded code range may stand for native code: bounds, overlaps,
// the entry inside a range, and every delay slot inside the checked bytes.
#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"

#include "core/bus/bus.h"
#include "core/checksum/checksum.h"

#include <string.h>

static const u32 kRamSize = 0x200000u;

static int kseg0_word_in_ram(u32 address) {
  return address >= 0x80000000u && address <= 0x801FFFFFu && (address & 3u) == 0;
}

static int ranges_bounded(const u32 *starts, const u32 *sizes, int count) {
  if (count < 1 || count > OVERLAY_MAX_RANGES) return 0;
  for (int i = 0; i < count; ++i) {
    if (!kseg0_word_in_ram(starts[i]) || sizes[i] < 4 || (sizes[i] & 3u) != 0) return 0;
    if ((u64)(starts[i] & 0x1FFFFFu) + sizes[i] > kRamSize) return 0;
  }
  return 1;
}

// Whether the word at RAM offset `off` lies inside one of the ranges.
static int word_covered(const u32 *starts, const u32 *sizes, int count, u32 off) {
  for (int i = 0; i < count; ++i) {
    const u32 s = starts[i] & 0x1FFFFFu;
    if (s <= off && off - s <= sizes[i] - 4) return 1;
  }
  return 0;
}

int ranges_record_valid(const OverlayManifestRecord *rec) {
  if (!rec || rec->from_f != 1) return 0;
  const int n = rec->range_count;
  if (!ranges_bounded(rec->range_start, rec->range_size, n)) return 0;
  if (!kseg0_word_in_ram(rec->entry)) return 0;
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const u64 a = rec->range_start[i] & 0x1FFFFFu, b = rec->range_start[j] & 0x1FFFFFu;
      if (a < b + rec->range_size[j] && b < a + rec->range_size[i]) return 0;
    }
  return word_covered(rec->range_start, rec->range_size, n, rec->entry & 0x1FFFFFu);
}

enum WordKind { WORD_PLAIN, WORD_BRANCH, WORD_FORBIDDEN };

static WordKind classify(u32 w) {
  const u32 op = w >> 26;
  if (op == 1) {
    const u32 rt = (w >> 16) & 31u;
    return (rt == 0 || rt == 1 || rt == 16 || rt == 17) ? WORD_BRANCH : WORD_FORBIDDEN;
  }
  if (op >= 20 && op <= 23) return WORD_FORBIDDEN;
  if (op >= 16 && op <= 19 && ((w >> 21) & 31u) == 8) return WORD_FORBIDDEN;
  if (op >= 2 && op <= 7) return WORD_BRANCH;
  if (op == 0 && ((w & 63u) == 8 || (w & 63u) == 9)) return WORD_BRANCH;
  return WORD_PLAIN;
}

static u32 ram_word(const u8 *ram, u32 off) {
  u32 w;
  memcpy(&w, ram + off, 4);
  return w; // the host is little-endian like the guest
}

int ranges_delay_slots_hashed(const u32 *starts, const u32 *sizes, int count) {
  const u8 *ram = memory_get_ram_ptr();
  if (!ram || !starts || !sizes || !ranges_bounded(starts, sizes, count)) return 0;
  for (int i = 0; i < count; ++i) {
    const u32 s = starts[i] & 0x1FFFFFu;
    for (u32 off = s; off < s + sizes[i]; off += 4) {
      const WordKind kind = classify(ram_word(ram, off));
      if (kind == WORD_FORBIDDEN) return 0;
      if (kind == WORD_PLAIN) continue;
      if (off == kRamSize - 4 || !word_covered(starts, sizes, count, off + 4)) return 0;
      if (classify(ram_word(ram, off + 4)) != WORD_PLAIN) return 0;
    }
  }
  return 1;
}

u32 ranges_crc(const u32 *starts, const u32 *sizes, int count) {
  const u8 *ram = memory_get_ram_ptr();
  u32 crc = 0xFFFFFFFFu;
  for (int i = 0; i < count && i < OVERLAY_MAX_RANGES; ++i) {
    const u32 off = starts[i] & 0x1FFFFFu;
    const u32 room = kRamSize - off;
    crc = crc32_update(crc, ram + off, sizes[i] < room ? sizes[i] : room);
  }
  return ~crc;
}
