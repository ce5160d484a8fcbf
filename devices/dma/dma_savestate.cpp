// The DMA savestate section: 209 packed little-endian bytes of registers
// and transfer records; no rings, log or transfer context.
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "devices/dma/dma.h"
#include "devices/dma/dma_state.h"

#define DMA_SNAPSHOT_BYTES 209u
#define DMA_ASYNC_BYTES 18u
#define DMA_DELAYED_BYTES 9u
// 84 bytes of channel registers, 8 for DPCR and DICR, 54 for three async records and 63 for seven
// completions make 209. This checks the sum, not the walk: a field added to walk_state must be
// counted here too.
static_assert(DMA_CHANNELS * 12 + 8 + 3 * DMA_ASYNC_BYTES + DMA_CHANNELS * DMA_DELAYED_BYTES == DMA_SNAPSHOT_BYTES);

extern "C" u32 dma_snapshot_bytes(void) { return DMA_SNAPSHOT_BYTES; }

// One routine per record serves both directions, so the layout is written once.
template <bool Save, typename Byte> struct Cursor {
  Byte *p;
  void u8v(u8 &v) {
    // The branch must be dropped at compile time, since a loading cursor points at const bytes and
    // the store would not compile.
    if constexpr (Save) *p = v;
    else v = *p;
    p += 1;
  }
  void u32v(u32 &v) {
    if constexpr (Save) psx_le_put32(p, v);
    else v = psx_le_get32(p);
    p += 4;
  }
};

template <typename C> static void walk_async(C &cur, dma_async_state &a) {
  cur.u8v(a.active);
  cur.u8v(a.started);
  cur.u32v(a.total_words);
  cur.u32v(a.remaining_words);
  cur.u32v(a.cycles_accum);
  // Shares a union with start_addr, so for the CD-ROM record this carries the start address.
  cur.u32v(a.reserved);
}

// The order of these calls is the byte layout. Moving one would make existing saves load into the
// wrong fields.
template <typename C> static void walk_state(C &cur, DmaState &s) {
  for (DmaChannel &c : s.channels) {
    cur.u32v(c.madr);
    cur.u32v(c.bcr);
    cur.u32v(c.chcr);
  }
  cur.u32v(s.dpcr);
  cur.u32v(s.dicr);
  walk_async(cur, s.mdec_async[0]);
  walk_async(cur, s.mdec_async[1]);
  walk_async(cur, s.cdrom_async);
  for (dma_delayed_completion &p : s.delayed_complete) {
    cur.u8v(p.active);
    cur.u32v(p.words);
    cur.u32v(p.cycles_left);
  }
}

extern "C" void dma_snapshot_write(u8 *buffer) {
  if (!buffer) return;
  DmaState s = g_dma;
  Cursor<true, u8> cur{buffer};
  walk_state(cur, s);
}

extern "C" int dma_snapshot_read(const u8 *buffer, u32 length) {
  if (!buffer || length != DMA_SNAPSHOT_BYTES) return 0;
  // Loading fills a copy and assigns it in one go, so a rejected buffer leaves g_dma as it was.
  DmaState s = g_dma;
  Cursor<false, const u8> cur{buffer};
  walk_state(cur, s);
  g_dma = s;
  return 1;
}
