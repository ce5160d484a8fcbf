// Channel 3: sector words from the drive into RAM, one per cycle while the
// drive has data, with the overlay capture told before the first word of a
// fresh transfer and after the last.
#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "devices/dma/dma.h"
#include "devices/dma/dma_devices.h"
#include "devices/dma/dma_state.h"
#include "devices/dma/dma_trace.h"

// A channel that is in flight but has been disabled, or had its busy bit cleared, does not count
// as active; dma_advance_cdrom_channel then leaves it where it stands.
extern "C" int dma_cdrom_transfer_active(void) {
  const u32 chcr = g_dma.channels[DMA_CH_CDROM].chcr;
  return g_dma.cdrom_async.active && (chcr & DMA_CHCR_BUSY) && dma_channel_enabled(DMA_CH_CDROM) &&
         !(chcr & DMA_CHCR_FROM_RAM);
}

extern "C" void dma_start_cdrom(void) {
  DmaChannel &c = g_dma.channels[DMA_CH_CDROM];
  dma_async_state &a = g_dma.cdrom_async;
  if (c.chcr & DMA_CHCR_FROM_RAM) {
    // Nothing is ever written to the drive.
    c.chcr &= ~(DMA_CHCR_BUSY | DMA_CHCR_TRIGGER);
    return;
  }
  // A second start during a transfer keeps the progress already made.
  if (a.active) return;
  a.active = 1;
  a.started = 0;
  // Equal totals mean that no word has moved yet; the advance step uses this to recognise a fresh
  // transfer.
  a.total_words = a.remaining_words = (u32)dma_word_count(DMA_CH_CDROM);
  a.cycles_accum = 0;
  a.start_addr = dma_ram_addr(c.madr);
  dma_cdrom_history_open(a.total_words);
  // An empty transfer completes inside the start store, since the interrupt distances skip a
  // channel with no words left.
  if (a.total_words == 0) {
    dma_cdrom_history_close(1, a.start_addr);
    dma_finish_async_cdrom_transfer();
  }
}

// Clips a block to the end of RAM: 2048 bytes with 256 of room give 256. The address must lie
// within RAM or the subtraction wraps.
static u32 capture_length(u32 addr, u64 bytes) {
  const u64 room = DMA_RAM_SIZE - addr;
  return (u32)(bytes < room ? bytes : room);
}

// The finished block goes to the read log and the overlay capture.
static void report_block(const DmaChannel &c, const dma_async_state &a) {
  // A backward transfer starts at its highest address, so a range running up from there would not
  // describe it.
  if ((c.chcr & DMA_CHCR_STEP_BACK) || a.total_words == 0 || a.start_addr >= DMA_CAPTURE_LIMIT) return;
  const u32 length = capture_length(a.start_addr, 4ull * a.total_words);
  const s32 lba = g_dma_devices->cdrom_get_setloc_lba();
  if (lba >= 0) dma_cd_log_append(lba, a.start_addr, length);
  g_dma_devices->overlay_capture_on_dma(a.start_addr, length, memory_get_ram_ptr() + a.start_addr);
}

extern "C" void dma_advance_cdrom_channel(u32 cycles) {
  const DmaDevices *d = g_dma_devices;
  DmaChannel &c = g_dma.channels[DMA_CH_CDROM];
  dma_async_state &a = g_dma.cdrom_async;
  // Cycles that pass while the drive has no data are not credited.
  if (!dma_cdrom_transfer_active() || !d->cdrom_dma_ready()) return;
  a.cycles_accum = dma_saturating_add(a.cycles_accum, cycles);
  dma_context_enter(DMA_CH_CDROM);
  u32 addr = dma_ram_addr(c.madr);
  if (a.remaining_words == a.total_words && addr < DMA_CAPTURE_LIMIT)
    d->overlay_capture_before_dma(addr, capture_length(addr, 4ull * a.remaining_words));
  u32 moved = 0;
  // The drive is asked again for every word, as its data may run out in mid-step.
  while (a.remaining_words && moved < a.cycles_accum && d->cdrom_dma_ready()) {
    const u32 w = d->cdrom_dma_read();
    g_dma_cur_madr = addr;
    psx_write_word(addr, w);
    dma_cdrom_history_word(w);
    dirty_ram_mark_executable_range(addr, 4);
    addr = dma_step(addr, c.chcr);
    --a.remaining_words;
    ++moved;
  }
  a.cycles_accum -= moved;
  c.madr = addr;
  dma_context_leave();
  if (a.remaining_words) return;
  // The history closes before the completion so that it records DICR without this transfer's flag.
  // The report must also come first, because finishing zeroes the word total it reads.
  dma_cdrom_history_close(1, addr);
  report_block(c, a);
  dma_finish_async_cdrom_transfer();
}
