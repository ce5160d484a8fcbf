/*
 * Tracks changed VRAM rows in a 512-bit map, one bit per row. Switching tracking on starts with
 * every row marked, since nothing is known about earlier changes; a clear then begins precise
 * tracking, and the marking calls add rows. While tracking is off the queries report everything as
 * changed although the map is zero, so a reader of the raw mask must check the switch first.
 */
#include "gpu/vram_dirty.h"

#include "platform/env/env.h"

#include <string.h>

int g_psx_vram_dirty_tracking = 0;

static uint64_t s_mask[8];
// 1 while the bitmap alone tells the changed rows; 0 when every row counts.
static uint8_t s_all = 1;
// -1 until the environment has been read, then the cached answer.
static int s_verify = -1;

static void set_every_row(void) {
  memset(s_mask, 0xFF, sizeof s_mask);
  s_all = 0;
}

static void clear_every_row(void) {
  memset(s_mask, 0, sizeof s_mask);
  s_all = 1;
}

extern "C" {

int gpu_vram_dirty_set_tracking(int on) {
  if (on) {
    set_every_row();
    g_psx_vram_dirty_tracking = 1;
    return 1;
  }
  clear_every_row();
  g_psx_vram_dirty_tracking = 0;
  return 0;
}

int gpu_vram_dirty_tracking(void) { return g_psx_vram_dirty_tracking != 0; }

void gpu_vram_dirty_mark_row_impl(int row) {
  // The mask wraps negative rows too: -1 becomes row 511, which is bit 63 of word 7.
  const unsigned r = static_cast<unsigned>(row) & 511u;
  s_mask[r >> 6] |= uint64_t{1} << (r & 63u);
}

void gpu_vram_dirty_mark_rows(int y, int count) {
  if (count <= 0 || !g_psx_vram_dirty_tracking) return;
  if (count > 511) {
    set_every_row();
    return;
  }
  // Rows wrap past the bottom: y = 510 with count = 4 marks 510, 511, 0 and 1.
  for (int k = 0; k < count; ++k) gpu_vram_dirty_mark_row_impl(y + k);
}

void gpu_vram_dirty_mark_rect(int x, int y, int w, int h) {
  (void)x;
  if (w <= 0 || h <= 0) return;
  gpu_vram_dirty_mark_rows(y, h);
}

void gpu_vram_dirty_mark_all(void) {
  if (g_psx_vram_dirty_tracking) set_every_row();
}

void gpu_vram_dirty_clear(void) {
  if (g_psx_vram_dirty_tracking) clear_every_row();
}

int gpu_vram_dirty_any(void) {
  // Without a usable map the answer must err towards changed, or a copy would skip rows that
  // differ.
  if (!g_psx_vram_dirty_tracking || !s_all) return 1;
  for (uint64_t w : s_mask)
    if (w) return 1;
  return 0;
}

int gpu_vram_dirty_row_count(void) {
  if (!g_psx_vram_dirty_tracking || !s_all) return 512;
  int n = 0;
  for (uint64_t w : s_mask) n += __builtin_popcountll(w);
  return n;
}

const uint64_t *gpu_vram_dirty_mask(void) { return s_mask; }

int gpu_vram_dirty_verify_enabled(void) {
  if (s_verify < 0) {
    const char *v = psx_env_value("PSX_NET_VRAM_DIRTY_VERIFY");
    s_verify = (v && v[0] != '0') ? 1 : 0;
  }
  return s_verify;
}

} // extern "C"
