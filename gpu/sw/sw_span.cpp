// Span writers, one per blend mode and mask check, and constant-colour rows.
#include "gpu/sw/sw_span.h"

#include "gpu/sw/sw_blend.h"
#include "gpu/sw/sw_state.h"
#include "gpu/vram_dirty.h"

#include <algorithm>
#include <string.h>

namespace {

// Mode -1: opaque. Without branches, so that it vectorises.
template <int Mode, bool Check>
int write_span(uint16_t *dst, const uint32_t *px, int n, uint16_t set) {
  constexpr int kBlend = Mode < 0 ? 0 : Mode;
  uint32_t wrote = 0;
  for (int j = 0; j < n; ++j) {
    const uint32_t p = px[j];
    const uint16_t d = dst[j];
    const bool keep = ((p & SW_PX_SKIP) != 0) | (Check && (d & 0x8000) != 0);
    uint16_t c = uint16_t(p & 0x7FFF);
    if (Mode >= 0) {
      const uint16_t blended = sw_blend<kBlend>(d, c);
      c = (p & SW_PX_BLEND) ? blended : c;
    }
    dst[j] = keep ? d : uint16_t(c | set);
    wrote |= keep ? 0u : 1u;
  }
  return int(wrote);
}

constexpr SwSpanWriter kWriters[5][2] = {
    {write_span<-1, false>, write_span<-1, true>}, {write_span<0, false>, write_span<0, true>},
    {write_span<1, false>, write_span<1, true>},   {write_span<2, false>, write_span<2, true>},
    {write_span<3, false>, write_span<3, true>},
};

// A constant colour through the writer; apart, so that fills need no
// span buffer.
__attribute__((noinline)) int write_fill(const SwSpanOut *o, uint16_t *dst, int n,
                                         uint16_t colour, uint16_t set) {
  // As many pixels as the writer reads: the span's first chunk.
  uint32_t px[SW_SPAN_CHUNK];
  std::fill(px, px + std::min(int(SW_SPAN_CHUNK), n), uint32_t(colour & 0x7FFF) | SW_PX_BLEND);
  int wrote = 0;
  for (int x = 0; x < n; x += SW_SPAN_CHUNK)
    wrote |= o->write(dst + x, px, std::min(int(SW_SPAN_CHUNK), n - x), set);
  return wrote;
}

} // namespace

extern "C" {

// Four pixels a store: the compiler leaves a 16-bit fill loop unrolled but
// scalar, and the shell clears whole screens every frame.
void sw_fill_pixels(uint16_t *dst, size_t n, uint16_t v) {
  const uint64_t four = v * 0x0001000100010001ull;
  size_t i = 0;
  for (; i + 4 <= n; i += 4) memcpy(dst + i, &four, sizeof four);
  for (; i < n; ++i) dst[i] = v;
}

SwSpanOut sw_span_out(void) {
  const int mode = g_semi_trans_enabled ? g_semi_trans_mode & 3 : -1;
  return SwSpanOut{kWriters[mode + 1][g_mask_check_bit ? 1 : 0],
                   uint16_t(g_mask_set_bit ? 0x8000 : 0), mode < 0 && !g_mask_check_bit, mode >= 0};
}

void sw_span_fill(const RasterTarget *t, const SwSpanOut *o, int y, int x0, int x1,
                  uint16_t colour) {
  if (x0 >= x1) return;
  uint16_t *dst = sw_row(t, y) + x0;
  // An unblended colour keeps the bit 15 it came with.
  const uint16_t set = uint16_t(o->set | (o->blends ? 0 : colour & 0x8000));
  if (o->fills) {
    sw_fill_pixels(dst, size_t(x1 - x0), uint16_t(colour | set));
    sw_span_done(t, y, 1);
    return;
  }
  sw_span_done(t, y, write_fill(o, dst, x1 - x0, colour, set));
}

void sw_span_done(const RasterTarget *t, int y, int wrote) {
  if (wrote && sw_span_marks(t)) gpu_vram_dirty_mark_row_impl(y);
}

int sw_span_marks(const RasterTarget *t) { return t->buf == g_vram && g_psx_vram_dirty_tracking; }

} // extern "C"
