/*
 * Keeps one inventory entry per source hash, under g_mtx. A repeat raises the count and refreshes
 * addr, pc and ra; the remaining fields stay as first seen.
 */
#include "text_xlate/hook/hook.h"

#include "core/hooks/host_frames/host_frames.h"
#include "text_xlate/state/state.h"

#include <algorithm>
#include <cstring>

void xlate_capture(const XlateGuestString &s, u64 hash, u32 addr, u32 pc, u32 ra) {
  std::lock_guard<std::mutex> lock(g_mtx);
  const auto it = g_inv.find(hash);
  if (it != g_inv.end()) {
    CapturedString &c = it->second;
    ++c.count;
    c.addr = addr;
    c.pc = pc;
    c.ra = ra;
    return;
  }
  // A full inventory drops new strings, but known ones still count.
  if (g_inv.size() >= XLATE_INVENTORY_MAX) return;
  CapturedString c{};
  // stored may be less than len, which keeps the full length.
  c.stored = (u8)std::min<u32>(s.len, XLATE_CAPTURE_BYTES);
  std::memcpy(c.bytes, s.bytes, c.stored);
  c.len = (u16)s.len;
  c.addr = addr;
  c.pc = pc;
  c.ra = ra;
  c.first_frame = (u32)psx_host_frame_count();
  c.count = 1;
  c.term = s.term;
  c.xl = g_table.count(hash) != 0;
  g_inv.emplace(hash, c);
}
