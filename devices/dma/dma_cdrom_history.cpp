// The history of CD-ROM channel transfers, with the drive's state at their
// start and end and the first and last words they carried, and the log of
// the sectors they placed in RAM.
#include "core/irq/irq.h"
#include "core/diag/diag.h"
#include "devices/dma/dma_debug.h"
#include "devices/dma/dma_devices.h"
#include "devices/dma/dma_state.h"
#include "devices/dma/dma_trace.h"
#include "core/hooks/host_frames/host_frames.h"

#include <string.h>

static DmaCdromHistoryEntry s_cdrom_dma_history[DMA_CDROM_HISTORY_SIZE];
// The next sequence number, which is also the count of transfers opened since the last clear,
// including one still open.
static u64 s_cdrom_dma_history_seq;
// The transfer in progress is built up here and reaches the ring only when it closes.
static DmaCdromHistoryEntry s_cdrom_dma_active_entry;
static u8 s_cdrom_dma_history_active;

typedef struct CdDmaLogRecord {
  s32 lba;
  u32 dest;
  u32 size;
} CdDmaLogRecord;

// Kept for the whole run; never cleared.
static CdDmaLogRecord s_cd_dma_log[CD_DMA_LOG_SIZE];
static u32 s_cd_dma_log_total;
// The 16-bit width does the wrapping, so the log size and this type must change together.
static u16 s_cd_dma_log_head;

static CdromDebugSnapshot drive_snapshot(void) {
  CdromDebugSnapshot s{};
  g_dma_devices->cdrom_debug_snapshot(&s);
  return s;
}

// Opens a record before any word moves, so that the start fields show the drive and the interrupt
// registers untouched by the transfer.
extern "C" void dma_cdrom_history_open(u32 requested_words) {
  const CdromDebugSnapshot s = drive_snapshot();
  const DmaChannel &c = g_dma.channels[DMA_CH_CDROM];
  DmaCdromHistoryEntry &e = s_cdrom_dma_active_entry;
  e = DmaCdromHistoryEntry{};
  e.seq = s_cdrom_dma_history_seq++;
  e.frame_start = (u32)psx_host_frame_count();
  e.start_addr = e.final_addr = dma_ram_addr(c.madr);
  e.requested_words = requested_words;
  e.bcr = c.bcr;
  e.chcr = c.chcr;
  e.dpcr = g_dma.dpcr;
  e.dicr_start = dma_dicr_read_form(g_dma.dicr);
  e.i_stat_start = g_i_stat;
  e.func = g_debug_current_func_addr;
  e.pc = g_debug_last_store_pc;
  e.lba = s.last_sector_lba;
  // Falls back to the size of the last sector when the drive reports no current size.
  e.sector_size = s.sector_size > 0 ? s.sector_size : (s32)s.last_sector_size;
  e.sector_read_pos_start = s.sector_read_pos;
  e.mode = s.last_sector_mode ? s.last_sector_mode : s.mode_reg;
  e.sector_available_start = s.sector_available != 0;
  s_cdrom_dma_history_active = 1;
}

extern "C" void dma_cdrom_history_word(u32 word) {
  if (!s_cdrom_dma_history_active) return;
  DmaCdromHistoryEntry &e = s_cdrom_dma_active_entry;
  // The first 16 words stay fixed while the last 16 slide: after 20 words, first_words holds words
  // 0 to 15 and last_words holds 4 to 19.
  if (e.first_count < 16) e.first_words[e.first_count++] = word;
  if (e.last_count < 16) {
    e.last_words[e.last_count++] = word;
  } else {
    memmove(e.last_words, e.last_words + 1, 15 * sizeof e.last_words[0]);
    e.last_words[15] = word;
  }
  ++e.moved_words;
}

// Does nothing when no record is open, so dma_cancel_async_transfer can call it whether or not a
// transfer is running.
extern "C" void dma_cdrom_history_close(int completed, u32 final_addr) {
  if (!s_cdrom_dma_history_active) return;
  const CdromDebugSnapshot s = drive_snapshot();
  DmaCdromHistoryEntry &e = s_cdrom_dma_active_entry;
  e.frame_end = (u32)psx_host_frame_count();
  e.final_addr = final_addr;
  e.dicr_end = dma_dicr_read_form(g_dma.dicr);
  e.i_stat_end = g_i_stat;
  e.sector_read_pos_end = s.sector_read_pos;
  e.sector_available_end = s.sector_available != 0;
  e.completed = completed ? 1 : 0;
  // The mask picks the slot only if the ring size is a power of two. Once the ring is full, a new
  // entry replaces the oldest.
  s_cdrom_dma_history[e.seq & (DMA_CDROM_HISTORY_SIZE - 1)] = e;
  s_cdrom_dma_history_active = 0;
}

// Hands out the live ring, not a copy. The returned count can exceed the ring size, and only the
// newest entries are still there.
extern "C" u64 dma_debug_get_cdrom_history(const DmaCdromHistoryEntry **out) {
  if (out) *out = s_cdrom_dma_history;
  return s_cdrom_dma_history_seq;
}

// Also abandons an open record: later words and the close are ignored until the next transfer
// opens.
extern "C" void dma_debug_clear_cdrom_history(void) {
  memset(s_cdrom_dma_history, 0, sizeof s_cdrom_dma_history);
  s_cdrom_dma_active_entry = DmaCdromHistoryEntry{};
  s_cdrom_dma_history_seq = 0;
  s_cdrom_dma_history_active = 0;
}

extern "C" void dma_cd_log_append(s32 lba, u32 dest, u32 size) {
  s_cd_dma_log[s_cd_dma_log_head] = CdDmaLogRecord{lba, dest, size};
  ++s_cd_dma_log_head; // wraps at the ring size
  ++s_cd_dma_log_total;
}

extern "C" u32 cd_dma_log_get_total(void) { return s_cd_dma_log_total; }

// The index counts from the start of the run, not from the oldest record kept. Ten records past a
// full ring, indexes 0 to 9 are gone and 10 is the oldest valid one. For an index out of range
// only lba is written, as -1, so callers must test it before using the other two.
extern "C" void cd_dma_log_get_entry(u32 index, s32 *lba, u32 *dest, u32 *size) {
  const u32 total = s_cd_dma_log_total;
  const u32 oldest = total > CD_DMA_LOG_SIZE ? total - CD_DMA_LOG_SIZE : 0;
  if (index < oldest || index >= total) {
    if (lba) *lba = -1;
    return;
  }
  const CdDmaLogRecord &r = s_cd_dma_log[index & (CD_DMA_LOG_SIZE - 1)];
  if (lba) *lba = r.lba;
  if (dest) *dest = r.dest;
  if (size) *size = r.size;
}
