// Snapshots of RAM and the interpreter's executed-code evidence, and the
// synchronous writes from live state.
#include "overlay/capture/capture.h"
#include "overlay/capture/capture_parts.h"

#include "core/bus/bus.h"
#include "core/interp/interp.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr u32 kPage = 4096;
constexpr u32 kBitmapBytes = CAPTURE_BITMAP_WORDS * 4;

// The bitmap holds one bit per 4-byte word of RAM, so a 4096-byte page covers 1024 bits, or 32
// bitmap words. Page 3 is words 96 to 127.
bool page_has_exec(const u32 *exec_bits, u32 page) {
  const u32 *w = exec_bits + page * (kPage / 4 / 32);
  for (u32 i = 0; i < kPage / 4 / 32; i++)
    if (w[i]) return true;
  return false;
}
} // namespace

// Sets one bit in `out` for each page of [start, end) that ran code. With pad the range grows by a
// page on both sides: 0x10000 to 0x12000 is pages 16 and 17, padded to 15 through 18.
void capture_executed_pages(u32 *out, u32 words, const u32 *exec_bits, u32 start, u32 end, int pad) {
  memset(out, 0, words * sizeof *out);
  if (start >= end) return;
  u32 first = start / kPage;
  if (pad && first) first--;
  // `end` is exclusive, hence the minus one; without it an end of 0x12000 would pull in page 18.
  u32 last = ((end < CAPTURE_RAM_SIZE ? end : CAPTURE_RAM_SIZE) - 1) / kPage;
  // An end of 0x1FF000 or less leaves at least the final page, 511, to pad into.
  if (pad && end < 0x1FF001u) last++;
  for (u32 p = first; p <= last && p < words * 32 && p < CAPTURE_RAM_SIZE / kPage; p++)
    if (page_has_exec(exec_bits, p)) out[p / 32] |= 1u << (p % 32);
}

// Also takes a half-built snapshot, since free ignores null buffers; capture_snapshot_create
// relies on that when an allocation fails.
void capture_snapshot_free(CaptureSnapshot *snap) {
  if (!snap) return;
  free(snap->ram);
  free(snap->dispatch_bits);
  free(snap->exec_bits);
  delete snap;
}

CaptureSnapshot *capture_snapshot_create(u32 start, u32 end) {
  CaptureSnapshot *snap = new (std::nothrow) CaptureSnapshot();
  if (!snap) return nullptr;
  snap->ram = static_cast<u8 *>(malloc(CAPTURE_RAM_SIZE));
  snap->dispatch_bits = static_cast<u32 *>(malloc(kBitmapBytes));
  snap->exec_bits = static_cast<u32 *>(malloc(kBitmapBytes));
  if (!snap->ram || !snap->dispatch_bits || !snap->exec_bits) {
    capture_snapshot_free(snap);
    return nullptr;
  }
  memcpy(snap->ram, memory_get_ram_ptr(), CAPTURE_RAM_SIZE);
  memcpy(snap->dispatch_bits, g_dirty_ram_dispatch_pc_bitmap, kBitmapBytes);
  memcpy(snap->exec_bits, g_dirty_ram_exec_pc_bitmap, kBitmapBytes);
  snap->page_words = CAPTURE_PAGE_WORDS;
  // Worked out from the copied bits, not the live ones, so the page list agrees with the evidence
  // stored beside it.
  capture_executed_pages(snap->pages, snap->page_words, snap->exec_bits, start, end, 1);
  // Numbered when taken, not when written, so a snapshot that is retried late still sorts by its
  // capture time.
  snap->sequence = capture_next_sequence();
  return snap;
}

u64 overlay_capture_write_current(const char *reason, u32 start, u32 end, int pad) {
  if (!overlay_capture_active()) return 0;
  u32 pages[CAPTURE_PAGE_WORDS];
  capture_executed_pages(pages, CAPTURE_PAGE_WORDS, g_dirty_ram_exec_pc_bitmap, start, end, pad);
  const u64 sequence = capture_next_sequence();
  return write_and_commit_snapshot(CAPTURE_PAGE_WORDS, pages, g_dirty_ram_dispatch_pc_bitmap,
                                   g_dirty_ram_exec_pc_bitmap, memory_get_ram_ptr(), reason, sequence);
}

u64 overlay_capture_write_json(void) {
  return overlay_capture_write_current("shutdown-or-manual", 0, CAPTURE_RAM_SIZE, 0);
}
