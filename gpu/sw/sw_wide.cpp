// Widened surfaces: up to four frame buffers drawn wider than 4:3.
#include "gpu/sw/sw_wide.h"

#include "gpu/sw/sw_argb.h"
#include "gpu/sw/sw.h"
#include "gpu/sw/sw_state.h"

#include <stdlib.h>

// Keeps up to four frame-buffer surfaces, each found by the base it was made for, in slots shared
// by every function here. Clears and target selection go through wide_surf_for, which makes a
// surface on first use, while the display and dump paths only look one up and return 0 when it is
// absent. Surface sizes are worked out again from g_scale and g_wide_w on each call, so neither
// may change while a surface exists; sw_wide_configure frees them all before it stores a new
// width.
int g_wide_w = 0;
int g_wide_off = 0;
uint16_t *g_wide_surf[SW_WIDE_SLOTS];
int g_wide_base[SW_WIDE_SLOTS] = {-1, -1, -1, -1};
uint16_t *g_wide_cur = nullptr;
int g_wide_cur_base = 0;

static size_t surface_pixels(void) {
  // The scale counts twice, once across and once down, and size_t keeps the product out of int
  // range limits.
  return size_t(g_scale) * size_t(g_wide_w) * SW_VRAM_H * size_t(g_scale);
}

// The existing surface of a base, never made here.
static uint16_t *find_surface(int base) {
  for (int i = 0; i < SW_WIDE_SLOTS; ++i)
    if (g_wide_surf[i] && g_wide_base[i] == base) return g_wide_surf[i];
  return nullptr;
}

// Fills surface rows s*y .. s*(y+h)-1 (inside the surface), columns
// [c0, c1) of each.
static void fill_rows(uint16_t *surf, int y, int h, int c0, int c1, uint16_t colour) {
  const int s = g_scale, sw = s * g_wide_w;
  // Widened to 64 bits so that scaling y and h cannot overflow before the clip. With s = 2, y = -1
  // and h = 3 the span -2 .. 4 is clipped to rows 0 .. 3.
  const long long lo = (long long)s * y, hi = (long long)s * ((long long)y + h);
  const int r0 = lo < 0 ? 0 : int(lo);
  const int r1 = hi > SW_VRAM_H * s ? SW_VRAM_H * s : int(hi);
  for (int r = r0; r < r1; ++r) {
    uint16_t *row = surf + size_t(r) * size_t(sw);
    for (int c = c0; c < c1; ++c) row[c] = colour;
  }
}

extern "C" {

void sw_wide_free_all(void) {
  for (int i = 0; i < SW_WIDE_SLOTS; ++i) {
    free(g_wide_surf[i]);
    g_wide_surf[i] = nullptr;
    g_wide_base[i] = -1;
  }
  // The target points into one of the surfaces just freed, so it must go with them.
  g_wide_cur = nullptr;
}

uint16_t *wide_surf_for(int base) {
  if (g_wide_w <= 0) return nullptr;
  if (uint16_t *found = find_surface(base)) return found;
  for (int i = 0; i < SW_WIDE_SLOTS; ++i) {
    // The search above has already ruled out a surface for this base, so the first empty slot is
    // taken; a used slot is never evicted.
    if (g_wide_surf[i]) continue;
    g_wide_surf[i] = static_cast<uint16_t *>(calloc(surface_pixels(), sizeof(uint16_t)));
    if (!g_wide_surf[i]) return nullptr;
    g_wide_base[i] = base;
    return g_wide_surf[i];
  }
  return nullptr;
}

void sw_wide_configure(int width, int offset) {
  // The offset does not affect the allocation, so a change of offset alone keeps the surfaces and
  // their pixels.
  if (width > 0 && width == g_wide_w) {
    g_wide_off = offset;
    return;
  }
  sw_wide_free_all();
  g_wide_w = width > 0 ? width : 0;
  g_wide_off = width > 0 ? offset : 0;
}

void sw_wide_set_target(int base) {
  // May be null when no surface can be had; the base is stored all the same.
  g_wide_cur = wide_surf_for(base);
  g_wide_cur_base = base;
}

void sw_wide_disable_target(void) { g_wide_cur = nullptr; }

void sw_wide_clear(int base, int y, int h, uint16_t colour) {
  uint16_t *surf = wide_surf_for(base);
  if (surf) fill_rows(surf, y, h, 0, g_scale * g_wide_w, colour);
}

void sw_wide_clear_margins(int base, int y, int h, uint16_t colour, int sides) {
  uint16_t *surf = wide_surf_for(base);
  // Margins that meet or overlap would leave no centre, so nothing is filled then.
  if (!surf || g_wide_off <= 0 || 2 * g_wide_off >= g_wide_w) return;
  const int s = g_scale;
  // Bit 0 of sides selects the left margin and bit 1 the right. With s = 2, W = 426 and M = 53
  // they cover columns 0 .. 105 and 746 .. 851.
  if (sides & 1) fill_rows(surf, y, h, 0, s * g_wide_off, colour);
  if (sides & 2) fill_rows(surf, y, h, s * (g_wide_w - g_wide_off), s * g_wide_w, colour);
}

int sw_render_wide_display(uint32_t *dst, int pitch, int base, int y, int h) {
  const uint16_t *surf = find_surface(base);
  if (!surf || g_wide_w <= 0 || h <= 0 || !dst) return 0;
  const int s = g_scale, sw = s * g_wide_w, last = SW_VRAM_H * s - 1;
  // A row never runs past the caller's pitch, whatever width the surface has.
  const int cols = pitch / 4 < sw ? pitch / 4 : sw;
  if (cols <= 0) return 0;
  for (int i = 0; i < h * s; ++i) {
    const long long want = (long long)s * y + i;
    // Rows outside the surface repeat its nearest edge row. With s = 2 and y = -1 the first two
    // output rows ask for -2 and -1 and both show row 0.
    const int r = want < 0 ? 0 : (want > last ? last : int(want));
    sw_row_argb(
        reinterpret_cast<uint32_t *>(reinterpret_cast<uint8_t *>(dst) + ptrdiff_t(i) * pitch),
        surf + size_t(r) * size_t(sw), cols);
  }
  return cols * s * h;
}

int sw_wide_dump_full(uint32_t *dst, int capacity, int *out_w, int *out_h, int base) {
  const uint16_t *surf = find_surface(base);
  // The capacity is counted in pixels and must hold the whole surface; a smaller buffer gets
  // nothing, and the out sizes stay unwritten.
  if (!surf || g_wide_w <= 0 || !dst || capacity < 0 || size_t(capacity) < surface_pixels())
    return 0;
  const int sw = g_scale * g_wide_w, rows = SW_VRAM_H * g_scale;
  // Surface rows lie end to end with no padding, so one call converts them all as a single long
  // row.
  sw_row_argb(dst, surf, sw * rows);
  if (out_w) *out_w = sw;
  if (out_h) *out_h = rows;
  return sw * rows;
}

int sw_wide_width(void) { return g_wide_w; }

} // extern "C"
