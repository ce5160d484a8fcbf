// Public header of devices/dma.
// The DMA controller's diagnostic records for the debug server: a ring of
// starts, completions and DICR writes, the history of CD-ROM transfers, the
// log of sectors CD-ROM DMA placed in RAM and a per-channel state record.
// Written on the emulation thread only; readers take a base and a count and
// read without locking, checking sequence numbers where a ring may wrap.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define DMA_TRACE_SIZE 16384u
#define DMA_CDROM_HISTORY_SIZE 8192u
#define CD_DMA_LOG_SIZE 65536u

#define DMA_TRACE_START 0x53u    // 'S'
#define DMA_TRACE_COMPLETE 0x43u // 'C'
#define DMA_TRACE_WRITE 0x57u    // 'W'

typedef struct DmaTraceRecord {
  u64 seq;
  u32 frame; // presented vertical blanks, low 32 bits
  u32 kind;
  s32 ch; // -1 for a DICR write
  u32 words;
  u32 port; // DICR writes: the port, value and mask written
  u32 value;
  u32 mask;
  u32 madr;
  u32 bcr;
  u32 chcr;
  u32 dpcr;
  u32 dicr_before; // read forms
  u32 dicr_after;
  u32 i_stat_before;
  u32 i_stat_after;
  u32 func;
  u32 pc;
} DmaTraceRecord;

typedef struct DmaCdromHistoryEntry {
  u64 seq;
  u32 frame_start;
  u32 frame_end;
  u32 start_addr;
  u32 final_addr;
  u32 requested_words;
  u32 moved_words;
  u32 bcr;
  u32 chcr;
  u32 dpcr;
  u32 dicr_start;
  u32 dicr_end;
  u32 i_stat_start;
  u32 i_stat_end;
  u32 func;
  u32 pc;
  s32 lba;
  s32 sector_size;
  s32 sector_read_pos_start;
  s32 sector_read_pos_end;
  u8 mode;
  u8 sector_available_start;
  u8 sector_available_end;
  u8 completed; // 0: cancelled
  u8 first_count;
  u8 last_count;
  u32 first_words[16];
  u32 last_words[16]; // oldest first
} DmaCdromHistoryEntry;

typedef struct DmaDebugChannel {
  u32 madr;
  u32 bcr;
  u32 chcr;
  u32 active;
  u32 remaining_words;
  u32 cycles_accum;
} DmaDebugChannel;

typedef struct DmaDebugState {
  u32 dpcr;
  u32 dicr;
  DmaDebugChannel channels[7];
} DmaDebugState;

// Stores the ring's base when `out` is given; returns the records ever
// appended. Record seq lives in slot seq % DMA_TRACE_SIZE.
u64 dma_debug_get_trace(const DmaTraceRecord **out);
void dma_debug_clear_trace(void);
// As above; an entry is valid when its seq equals the one looked up.
u64 dma_debug_get_cdrom_history(const DmaCdromHistoryEntry **out);
// Also drops the entry of a transfer in flight.
void dma_debug_clear_cdrom_history(void);

u32 cd_dma_log_get_total(void);
// Records still held are [max(0, total - CD_DMA_LOG_SIZE), total); for any
// other index *lba is -1 and dest and size are left alone.
void cd_dma_log_get_entry(u32 index, s32 *lba, u32 *dest, u32 *size);

// Nothing when `out` is null.
void dma_debug_get_state(DmaDebugState *out);

PSX_EXTERN_C_END
