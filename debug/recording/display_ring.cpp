#include "debug/recording/display_ring.h"

#include <stdlib.h>
#include <string.h>

#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "platform/env/env.h"

namespace {

constexpr size_t kDisplayPixels = DISPLAY_RING_MAX_W * DISPLAY_RING_MAX_H;
constexpr size_t kVramPixels = 1024 * 512;

DisplayRingEntry s_disp_ring[DISPLAY_RING_SIZE];
u16 *s_disp_ring_px;

bool ensure_block() {
  if (s_disp_ring_px) return true;
  s_disp_ring_px = static_cast<u16 *>(malloc(DISPLAY_RING_SIZE * (kDisplayPixels + kVramPixels) * sizeof(u16)));
  if (!s_disp_ring_px) return false;
  // Sixteen groups of four entries, each entry's picture followed by its VRAM copy.
  for (size_t i = 0; i < DISPLAY_RING_SIZE; ++i) {
    u16 *base = s_disp_ring_px + i * (kDisplayPixels + kVramPixels);
    s_disp_ring[i].display = base;
    s_disp_ring[i].vram = base + kDisplayPixels;
  }
  return true;
}

} // namespace

int display_ring_enabled(void) {
  static const int on = [] {
    const char *v = psx_env_value("PSX_DISPLAY_RING");
    return v && v[0] == '0' ? 0 : 1;
  }();
  return on;
}

void display_ring_capture(u64 frame) {
  GpuDisplayInfo d;
  gpu_get_display_info(&d);
  display_ring_store(frame, &d);
}

void display_ring_store(u64 frame, const GpuDisplayInfo *info) {
  if (!display_ring_enabled() || !ensure_block()) return;
  DisplayRingEntry &e = s_disp_ring[frame & (DISPLAY_RING_SIZE - 1)];
  e.frame = static_cast<u32>(frame);
  e.valid = 0;
  const GpuDisplayInfo &d = *info;
  if (d.disabled || d.width <= 0 || d.height <= 0) return;
  const int w = d.width < DISPLAY_RING_MAX_W ? d.width : DISPLAY_RING_MAX_W;
  const int h = d.height < DISPLAY_RING_MAX_H ? d.height : DISPLAY_RING_MAX_H;
  e.width = static_cast<u16>(w);
  e.height = static_cast<u16>(h);
  e.depth24 = d.depth24 ? 1 : 0;
  const bool inside = d.display_x >= 0 && d.display_y >= 0 && d.display_x + w <= 1024 && d.display_y + h <= 512;
  if (!inside || !gr_peek_vram(d.display_x, d.display_y, w, h, e.display)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        e.display[y * w + x] = gpu_vram_peek(static_cast<u32>(d.display_x + x), static_cast<u32>(d.display_y + y));
  }
  if (!gr_peek_vram(0, 0, 1024, 512, e.vram)) {
    const u16 *vram = gpu_get_vram();
    if (vram) memcpy(e.vram, vram, kVramPixels * sizeof(u16));
  }
  e.valid = 1;
}

const DisplayRingEntry *display_ring_entry(u64 frame) {
  return s_disp_ring_px ? &s_disp_ring[frame & (DISPLAY_RING_SIZE - 1)] : nullptr;
}
