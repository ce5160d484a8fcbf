// 2D background column streaming: ring columns refilled from the block maps.
#include "gpu/ws/ws_bg2d.h"

#include "core/bus/bus.h"
#include "gpu/ws/gpu_ws_setters.h"

extern "C" {

// Refills or checks columns of a tile ring in guest RAM from the block maps. A pixel X selects a
// 256-pixel block and one of its 16 cell columns, the block's id selects its cells, and these go
// to the ring column of the same X modulo the ring width. gpu_ws_bg2d_configure supplies the guest
// addresses this depends on. Validation takes the same walk without writing, so it compares
// exactly the cells a fill would store.
u32 g_bg2d_layer_base = 0, g_bg2d_ring_base = 0, g_bg2d_map_size_addr = 0, g_bg2d_layer_stride_addr = 0;
u32 g_bg2d_ring_cols = 64, g_bg2d_layer_count = 0, g_bg2d_layer_struct_stride = 0, g_bg2d_packet_cap = 0;
int g_bg2d_parent_links = 1, g_bg2d_native_cols = 21, g_qorx_freshfix = 1, g_qorx_refill_cols = 0;

void gpu_ws_bg2d_configure(u32 layer_base, u32 ring_base, u32 map_size_addr, u32 layer_stride_addr,
                           u32 ring_cols, u32 layer_count, u32 layer_struct_stride, u32 packet_cap) {
  g_bg2d_layer_base = layer_base;
  g_bg2d_ring_base = ring_base;
  g_bg2d_map_size_addr = map_size_addr;
  g_bg2d_layer_stride_addr = layer_stride_addr;
  g_bg2d_ring_cols = ring_cols;
  g_bg2d_layer_count = layer_count;
  g_bg2d_layer_struct_stride = layer_struct_stride;
  g_bg2d_packet_cap = packet_cap;
}

static u32 layer_record(int i) { return g_bg2d_layer_base + (u32)i * g_bg2d_layer_struct_stride; }

int bg2d_fill_column(int i, int x, int y, int ref_x, int write, int *total, int *bad) {
  // A ring width that is no power of two (only possible without the loader)
  // leaves the ring alone rather than writing past it.
  const u32 cols = g_bg2d_ring_cols;
  if (x < 0 || cols == 0 || (cols & (cols - 1)) != 0) return 0;
  // The masks act as a modulo only because cols is a power of two. With 64 columns, X 300 gives c
  // 18: cell column 2 of its block and ring column 18.
  const u32 c = ((u32)x & (cols * 16 - 1)) / 16;
  const u32 cc = c & 15, rc = c & (cols - 1);
  const u32 rec = layer_record(i);
  const int lo = (int)psx_guest_read_byte(rec + 77), hi = (int)psx_guest_read_byte(rec + 78);
  if (x < lo * 256) return 2;
  int bx = x / 256;
  if (bx > hi) {
    // Columns past the last block wrap to the first one, but only while the reference X is still
    // inside the map. With lo 0 and hi 3, X 1024 is block 4 and becomes block 0.
    if (ref_x >= (hi + 1) * 256) return 2;
    bx = lo + bx - hi - 1;
  }
  const u32 map_size = psx_guest_read_byte(g_bg2d_map_size_addr);
  const u32 map_base = psx_guest_read_word(0x1F800004u), cell_base = psx_guest_read_word(0x1F800008u);
  // A zero size or pointer leaves nothing to read from, so the ring is not touched.
  if (map_size == 0 || map_base == 0 || cell_base == 0) return 0;
  const u32 m = map_base + (u32)i * (psx_guest_read_half(g_bg2d_layer_stride_addr) & 0xFFFFu) + (u32)bx;
  const u32 ring = g_bg2d_ring_base + (u32)i * cols * 64;
  const int y0 = y > 0 ? y : 0;
  u32 by = (u32)y0 / 256, id = psx_guest_read_byte(m + by * map_size);
  u32 cr = ((u32)y0 / 16) & 15, rr = ((u32)y0 / 16) & 31;
  // A negative y starts at row 0 instead of above the map, and one row fewer is walked.
  const int rows = y < 0 ? 17 : 18;
  for (int k = 0; k < rows; ++k) {
    // A block is 16 rows of 16 halfword cells, 512 bytes in all.
    const u32 cell = psx_guest_read_half(cell_base + cc * 2 + cr * 32 + id * 512) & 0xFFFFu;
    const u32 at = ring + (rc + cols * rr) * 2;
    if (write) {
      psx_write_half(at, cell);
    } else if (total) {
      ++*total;
      if (bad && (psx_guest_read_half(at) & 0xFFFFu) != cell) ++*bad;
    }
    // Leaving a block's last row moves one row down in the map and fetches the next id; from y 200
    // (cell row 12) that happens after four cells.
    if (++cr > 15) {
      ++by;
      id = psx_guest_read_byte(m + by * map_size);
      cr = 0;
    }
    // The ring is 32 rows high and wraps separately from the 16-row blocks.
    rr = (rr + 1) & 31;
  }
  if (write) ++g_qorx_refill_cols;
  return 1;
}

int gpu_ws_qorx_validate(int *bad) {
  int total = 0, mismatches = 0;
  for (u32 i = 0; i < g_bg2d_layer_count; ++i) {
    const u32 rec = layer_record((int)i);
    int x = (s16)psx_guest_read_half(rec + 10), y = (s16)psx_guest_read_half(rec + 14);
    const int parent = (s8)psx_guest_read_byte(rec + 82);
    // A layer may be positioned relative to a parent; only one level is followed, and an index out
    // of range counts as no parent.
    if (g_bg2d_parent_links && parent >= 0 && (u32)parent < g_bg2d_layer_count) {
      x += (s16)psx_guest_read_half(layer_record(parent) + 10);
      y += (s16)psx_guest_read_half(layer_record(parent) + 14);
    }
    // The check starts one cell row above y. Columns outside the map add nothing to the total, so
    // a total of 0 means that nothing was compared.
    for (int j = 0; j < g_bg2d_native_cols; ++j)
      bg2d_fill_column((int)i, x + 16 * j, y - 16, x, 0, &total, &mismatches);
  }
  if (bad) *bad = mismatches;
  return total;
}

int gpu_ws_qorx_set_freshfix(int on) { return g_qorx_freshfix = on != 0; }
int gpu_ws_qorx_freshfix_get(void) { return g_qorx_freshfix; }
int gpu_ws_qorx_refill_cols(void) { return g_qorx_refill_cols; }

} // extern "C"
