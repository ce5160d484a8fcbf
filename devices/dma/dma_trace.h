// Private to devices/dma.
// What the DMA files record into the diagnostic rings of dma_debug.h.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Trace ring, CD-ROM history and its open entry cleared (not the CD log).
void dma_trace_reset(void);

// Start ('S'): registers and DICR as they are now.
void dma_trace_start(u32 ch, u32 words);
// Completion ('C'): DICR as stored and I_STAT from before the flag update.
void dma_trace_complete(u32 ch, u32 dicr_before, u32 i_stat_before);
// DICR write ('W').
void dma_trace_dicr_write(u32 value, u32 mask, u32 dicr_before, u32 i_stat_before);

// The CD-ROM history entry of the channel 3 transfer in flight.
void dma_cdrom_history_open(u32 requested_words);
void dma_cdrom_history_word(u32 word);
// Nothing unless an entry is open.
void dma_cdrom_history_close(int completed, u32 final_addr);

void dma_cd_log_append(s32 lba, u32 dest, u32 size);

PSX_EXTERN_C_END
