// Block operations on VRAM: fill, copy, single pixels and transfers. Each is
// repeated into the scaled buffer; none touches the widened surfaces.
#include "gpu/sw/sw.h"
#include "gpu/sw/sw_span.h"
#include "gpu/sw/sw_state.h"
#include "gpu/vram_dirty.h"

#include <stdlib.h>
#include <string.h>

static uint16_t s_line[SW_VRAM_W];       // one source row of a copy
static uint16_t s_hr_row[SW_VRAM_W * 4]; // one replicated row at scale 4

static inline uint16_t *vram_row(int row) {
  return g_vram + size_t(row & (SW_VRAM_H - 1)) * SW_VRAM_W;
}

static inline uint16_t *hr_at(int col, int row) {
  return g_hr + size_t(row) * size_t(g_hr_w) + size_t(col);
}

// The s x s block of the scaled buffer that stands for 1x pixel (col, row),
// both already inside VRAM.
static void hr_fill_block(int col, int row, uint16_t value) {
  const int s = g_scale;
  for (int r = 0; r < s; ++r) {
    uint16_t *p = hr_at(s * col, s * row + r);
    for (int c = 0; c < s; ++c) p[c] = value;
  }
}

// Rows y.. y+h-1 and columns x.. x+w-1 of a buffer, both wrapping (w no
// wider, h no taller than it): the first row is filled, the others copied.
static void fill_block(uint16_t *buf, int width, int rows, int x, int y, int w, int h,
                       uint16_t colour) {
  const int before = w < width - x ? w : width - x, after = w - before;
  uint16_t *first = buf + size_t(y % rows) * size_t(width);
  sw_fill_pixels(first + x, size_t(before), colour);
  sw_fill_pixels(first, size_t(after), colour);
  for (int k = 1; k < h; ++k) {
    uint16_t *row = buf + size_t((y + k) % rows) * size_t(width);
    memcpy(row + x, first + x, size_t(before) * sizeof(uint16_t));
    memcpy(row, first, size_t(after) * sizeof(uint16_t));
  }
}

extern "C" {

// Ignores the drawing area, the mask bits and semi-transparency.
void sw_fill_rect(int x, int y, int w, int h, uint16_t colour) {
  if (w <= 0 || h <= 0 || !g_vram) return;
  // Wider or taller fills only rewrite the same pixels.
  const int fw = w > SW_VRAM_W ? SW_VRAM_W : w;
  const int fh = h > SW_VRAM_H ? SW_VRAM_H : h;
  const int x0 = x & (SW_VRAM_W - 1), y0 = y & (SW_VRAM_H - 1);
  fill_block(g_vram, SW_VRAM_W, SW_VRAM_H, x0, y0, fw, fh, colour);
  gpu_vram_dirty_mark_rect(x0, y0, w, h);
  if (!g_hr) return;
  const int s = g_scale;
  fill_block(g_hr, g_hr_w, g_hr_h, s * x0, s * y0, fw * s, fh * s, colour);
}

// Rows go top to bottom and each row is read whole before it is written, so
// a destination overlapping its source below it reads rows this copy has
// already written (the rows smear downwards). The OpenGL back end must draw
// the same picture.
void sw_copy_rect(int sx, int sy, int dx, int dy, int w, int h) {
  if (w <= 0 || h <= 0 || !g_vram) return;
  if (w > SW_VRAM_W) w = SW_VRAM_W;
  if (h > SW_VRAM_H) h = SW_VRAM_H;
  const int s = g_scale;
  // Block layout: pixel j's s x s block at [(j * s + r) * s + c].
  uint16_t *block =
      g_hr ? static_cast<uint16_t *>(malloc(size_t(s) * s * w * sizeof(uint16_t))) : nullptr;
  const int sx0 = sx & (SW_VRAM_W - 1), dx0 = dx & (SW_VRAM_W - 1);
  const bool plain = !g_mask_check_bit && !g_mask_set_bit && !block;
  for (int k = 0; k < h; ++k) {
    const int srow = (sy + k) & (SW_VRAM_H - 1), drow = (dy + k) & (SW_VRAM_H - 1);
    const uint16_t *src = vram_row(srow);
    uint16_t *dst = vram_row(drow);
    if (sx0 + w <= SW_VRAM_W) {
      memcpy(s_line, src + sx0, size_t(w) * sizeof(uint16_t));
    } else {
      for (int j = 0; j < w; ++j) s_line[j] = src[(sx0 + j) & (SW_VRAM_W - 1)];
    }
    if (block) {
      for (int j = 0; j < w; ++j) {
        const int col = s * ((sx0 + j) & (SW_VRAM_W - 1));
        for (int r = 0; r < s; ++r)
          memcpy(block + (size_t(j) * s + r) * s, hr_at(col, s * srow + r),
                 size_t(s) * sizeof(uint16_t));
      }
    }
    if (plain && dx0 + w <= SW_VRAM_W) {
      memcpy(dst + dx0, s_line, size_t(w) * sizeof(uint16_t));
    } else {
      for (int j = 0; j < w; ++j) {
        const int dcol = (dx0 + j) & (SW_VRAM_W - 1);
        if (g_mask_check_bit && (dst[dcol] & 0x8000)) continue;
        const uint16_t set = g_mask_set_bit ? 0x8000 : 0;
        dst[dcol] = s_line[j] | set;
        if (!block) continue;
        for (int r = 0; r < s; ++r) {
          uint16_t *to = hr_at(s * dcol, s * drow + r);
          const uint16_t *from = block + (size_t(j) * s + r) * s;
          for (int c = 0; c < s; ++c) to[c] = from[c] | set;
        }
      }
    }
    gpu_vram_dirty_mark_rows(drow, 1);
  }
  free(block);
}

void sw_vram_write(int x, int y, uint16_t value) {
  if (!g_vram) return;
  const int col = x & (SW_VRAM_W - 1), row = y & (SW_VRAM_H - 1);
  vram_row(row)[col] = value;
  gpu_vram_dirty_mark_rows(row, 1);
  if (g_hr) hr_fill_block(col, row, value);
}

uint16_t sw_vram_read(int x, int y) { return g_vram ? vram_row(y)[x & (SW_VRAM_W - 1)] : 0; }

static void rebuild_scaled_buffer(void) {
  const int s = g_scale;
  for (int row = 0; row < SW_VRAM_H; ++row) {
    const uint16_t *src = vram_row(row);
    for (int col = 0; col < SW_VRAM_W; ++col)
      for (int c = 0; c < s; ++c) s_hr_row[col * s + c] = src[col];
    for (int r = 0; r < s; ++r)
      memcpy(hr_at(0, row * s + r), s_hr_row, size_t(g_hr_w) * sizeof(uint16_t));
  }
}

// Ignores the mask bits and the drawing area.
void sw_vram_transfer_in(int x, int y, int w, int h, const uint16_t *src) {
  if (w <= 0 || h <= 0 || !src || !g_vram) return;
  if (x == 0 && y == 0 && w == SW_VRAM_W && h == SW_VRAM_H) {
    memcpy(g_vram, src, size_t(SW_VRAM_W) * SW_VRAM_H * sizeof(uint16_t));
    gpu_vram_dirty_mark_all();
    if (g_hr) rebuild_scaled_buffer();
    return;
  }
  const int x0 = x & (SW_VRAM_W - 1), y0 = y & (SW_VRAM_H - 1);
  if (!g_hr && y0 + h <= SW_VRAM_H && x0 + w <= SW_VRAM_W) {
    for (int k = 0; k < h; ++k)
      memcpy(vram_row(y0 + k) + x0, src + size_t(k) * w, size_t(w) * sizeof(uint16_t));
    gpu_vram_dirty_mark_rows(y0, h);
    return;
  }
  for (int k = 0; k < h; ++k) {
    const int row = (y0 + k) & (SW_VRAM_H - 1);
    uint16_t *dst = vram_row(row);
    const uint16_t *from = src + size_t(k) * w;
    for (int j = 0; j < w; ++j) {
      const int col = (x0 + j) & (SW_VRAM_W - 1);
      dst[col] = from[j];
      if (g_hr) hr_fill_block(col, row, from[j]);
    }
    gpu_vram_dirty_mark_rows(row, 1);
  }
}

void sw_vram_transfer_out(int x, int y, int w, int h, uint16_t *dst) {
  if (w <= 0 || h <= 0 || !dst || !g_vram) return;
  if (x == 0 && y == 0 && w == SW_VRAM_W && h == SW_VRAM_H) {
    memcpy(dst, g_vram, size_t(SW_VRAM_W) * SW_VRAM_H * sizeof(uint16_t));
    return;
  }
  for (int k = 0; k < h; ++k) {
    const uint16_t *src = vram_row(y + k);
    uint16_t *to = dst + size_t(k) * w;
    for (int j = 0; j < w; ++j) to[j] = src[(x + j) & (SW_VRAM_W - 1)];
  }
}

} // extern "C"
