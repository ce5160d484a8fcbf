// The CD-ROM controller: ports, command timing, sector delivery and its interrupt.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Resets the drive, then mounts the image at path (a failure leaves no disc);
// a null path keeps whatever is mounted. Once, at machine set-up.
void cdrom_init(const char *path);
int cdrom_has_disc(void);

u32 cdrom_read(u32 P);
void cdrom_write(u32 P, u32 v);

void cdrom_advance(u32 cycles);
u32 cdrom_cycles_to_irq(u32 imask);
int cdrom_load_in_progress(void);
void cdrom_notify_game_started(void);

// DMA channel 3: 1 while a whole word of the current sector is waiting;
// the next little-endian word (0 when none); the sector's length in words.
u32 cdrom_dma_ready(void);
u32 cdrom_dma_read(void);
u32 cdrom_dma_sector_word_count(void);
// The LBA of the last Setloc target, -1 when none.
s32 cdrom_get_setloc_lba(void);

// The drive's state for the debug tools and the DMA transfer history.
typedef struct CdromDebugSnapshot {
  u64 trace_count;
  u8 index_reg, stat_reg, request_reg, irq_enable, irq_flag, mode_reg;
  u8 seek_min, seek_sec, seek_sect;
  u8 pending_command, queued_command, queued_valid, queued_param_count;
  s32 disc_mounted;
  s32 param_count, response_read, response_count;
  s32 sector_read_pos, sector_available, sector_size;
  s32 reading, read_min, read_sec, read_sect;
  u8 read_cmd, filter_file, filter_channel, cd_muted;
  s32 read_delay;
  s32 irq_present_cycles; // until the latched interrupt may be presented
  s32 pending_active;
  s32 pending_due_cycles;
  s32 pending_scheduled;
  s32 disc_speed_divisor;
  u32 i_stat;
  s32 last_sector_lba;
  u32 last_sector_size;
  s32 last_sector_frame;
  u8 last_sector_mode, last_sector_have_raw;
  u64 int1_pended, int1_lost;
  u8 pending_dataready;
} CdromDebugSnapshot;

// Nothing when out is null.
void cdrom_debug_snapshot(CdromDebugSnapshot *out);

PSX_EXTERN_C_END
