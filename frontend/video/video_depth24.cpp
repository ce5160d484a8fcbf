// The 24-bit movie cut-over: the first frames after decoding starts hold
// stale VRAM, and the right edge of each row was never uploaded.
#include "devices/mdec/mdec.h"
#include "frontend/video/video_frame.h"
#include "gpu/gpu_vblank.h"

namespace {

// Blanks the opening frames of a 24-bit movie and blackens the right edge of the frames after
// them. The tick arms the counter that the margin fix uses up, so it has to run first in a turn,
// as host_present_frame does.
int s_d24_prev_mdec = 0;
int s_d24_cutover_blank = 0;
bool s_d24_saw_gap = true;

constexpr u32 kBlack = 0xFF000000u;

} // namespace

void depth24_cutover_reset(int showing_movie) {
  s_d24_cutover_blank = 0;
  s_d24_saw_gap = true;
  s_d24_prev_mdec = showing_movie ? 1 : 0;
}

void depth24_cutover_clear_blank(void) { s_d24_cutover_blank = 0; }

void depth24_cutover_tick(int depth24) {
  if (!depth24) {
    depth24_cutover_reset(0);
    return;
  }
  const int recent = mdec_recently_active(3) ? 1 : 0;
  // The longer test must fail once before a new start counts, so a short stutter in decoding does
  // not arm the black frames again.
  if (!mdec_recently_active(30)) s_d24_saw_gap = true;
  if (recent && s_d24_saw_gap && !s_d24_prev_mdec) {
    s_d24_cutover_blank = 2;
    s_d24_saw_gap = false;
  }
  s_d24_prev_mdec = recent;
}

void depth24_fix_trailing_margin(u32 *pixels, int width, int height, int display_x) {
  if (!pixels || width < 8 || height <= 0) return;
  const size_t w = size_t(width);
  if (s_d24_cutover_blank > 0) {
    --s_d24_cutover_blank;
    for (size_t i = 0; i < w * size_t(height); ++i) pixels[i] = kBlack;
    return;
  }
  const int limit = int(gpu_depth24_rgb_limit(u32(display_x), u32(width)));
  // At width 320 a limit of 300 starts at 300, a limit of 316 is pulled back to 312, and 0 or 320
  // also gives 312.
  int start = limit > 0 && limit < width ? limit : width - 8;
  if (start > width - 8) start = width - 8;
  for (int y = 0; y < height; ++y)
    for (size_t x = size_t(start); x < w; ++x) pixels[size_t(y) * w + x] = kBlack;
}
