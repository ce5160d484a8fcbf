// The copies of CD-ROM DMA transfers into RAM, and the switch that makes
// capture active once the game runs.
#include "overlay/capture/capture.h"
#include "overlay/capture/capture_parts.h"

#include "core/checksum/checksum.h"
#include "core/hooks/overlay_capture/overlay_capture.h"
#include "core/interp/interp.h"
#include "overlay/modules/modules.h"

#include <cstdlib>
#include <cstring>

void capture_before_dma(u32 offset, u32 length);

namespace {
constexpr u32 kMaxCopies = 4096;

// `bytes` is a malloc copy the table owns, freed when the entry is replaced or the table is reset.
struct DmaCopy {
  u32 offset;
  u32 length;
  u8 *bytes;
};

int s_enabled = 0;
// Turns true at the first enabled transfer after the game has started and stays so until
// overlay_capture_reset.
bool s_active = false;
u32 s_count = 0;
DmaCopy s_entries[kMaxCopies];

u8 *copy_of(const void *bytes, u32 length) {
  u8 *copy = static_cast<u8 *>(malloc(length));
  if (copy) memcpy(copy, bytes, length);
  return copy;
}

void capture_on_dma(u32 offset, u32 length, const void *bytes) {
  if (!length || !s_enabled || !bytes) return;
  if (!s_active) {
    if (!fntrace_is_game_started()) return;
    s_active = true;
  }
  DmaCopy *found = nullptr;
  // Entries are keyed by exact start offset, so transfers that overlap but start elsewhere keep
  // entries of their own.
  for (u32 i = 0; i < s_count && !found; i++)
    if (s_entries[i].offset == offset) found = &s_entries[i];
  if (found) {
    if (found->length == length && memcmp(found->bytes, bytes, length) == 0) return;
    // The new copy is made before the old one is freed, so a failed allocation leaves the entry
    // whole.
    u8 *copy = copy_of(bytes, length);
    if (!copy) return;
    free(found->bytes);
    found->bytes = copy;
    found->length = length;
  } else {
    if (s_count >= kMaxCopies) return;
    u8 *copy = copy_of(bytes, length);
    if (!copy) return;
    s_entries[s_count++] = DmaCopy{offset, length, copy};
  }
  // Reached only when the table changed; a reload of identical bytes has returned above.
  overlay_loader_check_cache();
}

const OverlayCaptureHooks s_hooks = {
    .before_dma = capture_before_dma,
    .on_dma = capture_on_dma,
};
} // namespace

void overlay_capture_attach(void) { overlay_capture_hooks_install(&s_hooks); }
void overlay_capture_set_enabled(int on) { s_enabled = on != 0; }
int overlay_capture_active(void) { return s_enabled && s_active; }
u32 overlay_capture_count(void) { return s_count; }

// Rebuilds the region from the stored copies, not from live RAM. Bytes that no copy covers count
// as zero, and where copies overlap the later table entry wins.
u32 overlay_capture_get_region_crc(u32 start, u32 size) {
  u8 *buffer = static_cast<u8 *>(calloc(size ? size : 1, 1));
  if (!buffer) return 0;
  for (u32 i = 0; i < s_count; i++) {
    const DmaCopy &e = s_entries[i];
    // Testing the offset first keeps the subtraction from wrapping.
    if (e.offset < start || e.offset - start >= size) continue;
    const u32 at = e.offset - start;
    // Cuts a copy at the region's end: with size 0x800, a copy of 0x400 bytes at 0x600 gives
    // 0x200.
    const u32 n = e.length < size - at ? e.length : size - at;
    memcpy(buffer + at, e.bytes, n);
  }
  const u32 crc = crc32_compute(buffer, size);
  free(buffer);
  return crc;
}

// Leaves s_enabled alone, so capture wakes again by itself once the next game starts.
void overlay_capture_reset(void) {
  for (u32 i = 0; i < s_count; i++) free(s_entries[i].bytes);
  s_count = 0;
  s_active = false;
}
