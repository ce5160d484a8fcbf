/*
 * Writes each patch's replacement pixels over VRAM only where all its source pixels are found; the
 * upload entry takes g_mtx for this, and direct callers already hold it.
 */
#include "text_xlate/vram/vram.h"

#include "gpu/renderer.h"
#include "text_xlate/state/state.h"

// 64-bit sums keep position plus size from wrapping.
static bool inside(const VramPatch &p, s64 x, s64 y, s64 w, s64 h) {
  return p.x >= x && p.y >= y && (s64)p.x + p.w <= x + w && (s64)p.y + p.h <= y + h;
}

static bool vram_holds(const VramPatch &p) {
  for (s32 row = 0; row < p.h; ++row)
    for (s32 col = 0; col < p.w; ++col)
      if (gr_vram_read(p.x + col, p.y + row) != p.src[(size_t)row * p.w + col]) return false;
  return true;
}

int vram_patches_apply_locked(int x, int y, int w, int h, bool force) {
  int written = 0;
  for (VramPatch &p : g_vram_patches) {
    // `force` skips only the rectangle test, so pixels must match either way.
    if ((!force && !inside(p, x, y, w, h)) || !vram_holds(p)) continue;
    for (s32 row = 0; row < p.h; ++row)
      for (s32 col = 0; col < p.w; ++col) gr_vram_write(p.x + col, p.y + row, p.dst[(size_t)row * p.w + col]);
    ++p.applied;
    ++written;
  }
  return written;
}

void xlate_vram_upload(int x, int y, int w, int h) {
  if (g_vram_patch_n <= 0 || !g_apply_armed) return;
  std::lock_guard<std::mutex> lock(g_mtx);
  vram_patches_apply_locked(x, y, w, h, false);
}
