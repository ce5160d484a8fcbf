// Private to debug/commands.
// The machine's event sources: interrupts, vertical blanks, root counters,
// the CD-ROM controller and its histories, the DMA controller and its traces.
#pragma once

#include "core/types/types.h"

void handle_irq_state(u32 id, const char *request);
void handle_vblank_rate(u32 id, const char *request);
void handle_cycles_to_next_event(u32 id, const char *request);
void handle_timers_state(u32 id, const char *request);
void handle_cdrom_state(u32 id, const char *request);
void handle_cdrom_sector_dump(u32 id, const char *request);
void handle_cdrom_sector_history(u32 id, const char *request);
void handle_cdrom_command_history(u32 id, const char *request);
void handle_cdrom_trace_dump(u32 id, const char *request);
void handle_cdrom_sector_history_clear(u32 id, const char *request);
void handle_cdrom_command_history_clear(u32 id, const char *request);
void handle_cdrom_trace_clear(u32 id, const char *request);
void handle_dma_state(u32 id, const char *request);
void handle_dma_trace_dump(u32 id, const char *request);
void handle_dma_trace_clear(u32 id, const char *request);
void handle_dma_cdrom_history(u32 id, const char *request);
