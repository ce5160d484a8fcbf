// The three passes' targets, their coordinate rules and the pixel rule.
#include "gpu/sw/sw_target.h"

#include "gpu/sw/sw_blend.h"
#include "gpu/sw/sw_state.h"
#include "gpu/sw/sw_wide.h"
#include "gpu/vram_dirty.h"
#include "gpu/ws/ws_backdrop.h"

extern "C" {

// Describes where a primitive may write on each of the three passes, and takes single pixels
// through the write rule. put_pixel gets the address from sw_target_dest, blends with the pixel
// there and passes the result to sw_target_store. A target is a snapshot of the globals, so it
// must be made again after the drawing area, scale or surface changes.
RasterTarget sw_target_1x(void) {
  return RasterTarget{.buf = g_vram,
                      .width = SW_VRAM_W,
                      .height = SW_VRAM_H,
                      .scale = 1,
                      .clip_x1 = g_clip_x1,
                      .clip_y1 = g_clip_y1,
                      .clip_x2 = g_clip_x2,
                      .clip_y2 = g_clip_y2};
}

int sw_target_scaled(RasterTarget *out) {
  // The caller's target is left as it was when the pass does not run.
  if (!g_hr) return 0;
  // The clip's far edge takes in the whole block of the last 1x pixel: at scale 3, x2 = 319
  // becomes 959.
  const int s = g_scale;
  *out = RasterTarget{.buf = g_hr,
                      .width = g_hr_w,
                      .height = g_hr_h,
                      .scale = s,
                      .clip_x1 = s * g_clip_x1,
                      .clip_y1 = s * g_clip_y1,
                      .clip_x2 = s * g_clip_x2 + s - 1,
                      .clip_y2 = s * g_clip_y2 + s - 1};
  return 1;
}

// Not limited by the drawing area's x bounds: the margins lie outside it.
int sw_target_wide(RasterTarget *out) {
  if (!g_wide_cur) return 0;
  const int s = g_scale;
  *out = RasterTarget{.buf = g_wide_cur,
                      .width = s * g_wide_w,
                      .height = SW_VRAM_H * s,
                      .scale = s,
                      .clip_x1 = 0,
                      .clip_y1 = s * g_clip_y1,
                      .clip_x2 = s * g_wide_w - 1,
                      .clip_y2 = s * g_clip_y2 + s - 1};
  return 1;
}

int sw_precise_scaled(int p16, int s) {
  const int64_t v = int64_t(p16) * s;
  // A right shift rounds down, so negative values are negated first: -1.5 gives -2, as 1.5 gives
  // 2.
  return v >= 0 ? int((v + 0x8000) >> 16) : -int((0x8000 - v) >> 16);
}

int sw_backdrop_stretch_applies(void) {
  // The margin test also keeps the native width above zero, which sw_backdrop_stretch_x divides
  // by.
  return g_ws_bd_stretch_on && g_wide_w > 0 && 2 * g_wide_off < g_wide_w &&
         psx_ws_prim_in_backdrop() != 0;
}

int sw_backdrop_stretch_x(int x) {
  const int n = g_wide_w - 2 * g_wide_off;
  const float c = float(g_wide_cur_base) + float(n) * 0.5f;
  // Without a percentage the picture is stretched to fill the surface. With width 400, offset 40
  // and base 0, the factor is 1.25 about 160, so x = 0 goes to -40 and 320 to 360; the later shift
  // by 40 makes that 0 to 400.
  const float f =
      g_ws_bd_stretch_pct > 0 ? float(g_ws_bd_stretch_pct) / 100.0f : float(g_wide_w) / float(n);
  const float v = (float(x) - c) * f + c;
  return int(v >= 0.0f ? v + 0.5f : v - 0.5f);
}

uint16_t blend_pixels(uint16_t dst, uint16_t src, int mode) {
  switch (mode & 3) {
  case 0:
    return sw_blend<0>(dst, src);
  case 1:
    return sw_blend<1>(dst, src);
  case 2:
    return sw_blend<2>(dst, src);
  default:
    return sw_blend<3>(dst, src);
  }
}

uint16_t *sw_target_dest(const RasterTarget *t, int x, int y) {
  // Checked before the address is formed, since the mask check below reads the pixel.
  if (x < 0 || y < 0 || x >= t->width || y >= t->height) return nullptr;
  if (x < t->clip_x1 || x > t->clip_x2 || y < t->clip_y1 || y > t->clip_y2) return nullptr;
  uint16_t *d = t->buf + size_t(y) * size_t(t->width) + size_t(x);
  if (g_mask_check_bit && (*d & 0x8000)) return nullptr;
  return d;
}

void sw_target_store(const RasterTarget *t, uint16_t *dest, int y, uint16_t colour) {
  *dest = g_mask_set_bit ? uint16_t(colour | 0x8000) : colour;
  if (t->buf == g_vram && g_psx_vram_dirty_tracking) gpu_vram_dirty_mark_row_impl(y);
}

void put_pixel(const RasterTarget *t, int x, int y, uint16_t colour) {
  uint16_t *d = sw_target_dest(t, x, y);
  if (!d) return;
  // Blending clears bit 15, so a blended pixel has it only if the store sets it; an unblended
  // colour keeps its own.
  if (g_semi_trans_enabled) colour = blend_pixels(*d, colour, g_semi_trans_mode);
  sw_target_store(t, d, y, colour);
}

} // extern "C"
