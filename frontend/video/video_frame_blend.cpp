// PSX_FRAME_BLEND: a two-frame average for the software presenter, and the
// average itself, which the 60 Hz smoothing uses too.
#include "frontend/video/video_frame.h"

#include "platform/env/env.h"

#include <string.h>

namespace {

// Averages a frame with the unblended one before it, which is held in a static buffer. A change in
// pixel count only refills that buffer, so such a frame passes unblended.
constexpr size_t kMaxPixels = 640u * 512u;
u32 s_prev[kMaxPixels];
size_t s_prev_count = 0;
PsxEnvCache s_enabled = PSX_ENV_CACHE_INIT;

} // namespace

int frame_blend_enabled(void) { return psx_env_on_if_1(&s_enabled, "PSX_FRAME_BLEND"); }

void frame_blend_apply(u32 *pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return;
  const size_t n = size_t(width) * size_t(height);
  if (n > kMaxPixels) return;
  if (n != s_prev_count) {
    memcpy(s_prev, pixels, n * sizeof(u32));
    s_prev_count = n;
    return;
  }
  frame_blend_average(pixels, s_prev, n);
}

void frame_blend_average(u32 *pixels, u32 *prev, size_t n) {
  constexpr u32 kHalfMask = 0x7F7F7Fu;
  for (size_t i = 0; i < n; ++i) {
    const u32 cur = pixels[i];
    // Halving and masking before the sum stops carries between channels: 0xFF with 0xFF gives 0x7F
    // + 0x7F = 0xFE.
    pixels[i] = ((cur >> 1) & kHalfMask) + ((prev[i] >> 1) & kHalfMask) + 0xFF000000u;
    prev[i] = cur;
  }
}
