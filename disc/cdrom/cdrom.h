// The CD-ROM controller: ports, command timing, sector delivery and its interrupt.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Resets the drive, then mounts the image at path (a failure leaves no disc);
// a null path keeps whatever is mounted. Once, at machine set-up.
void cdrom_init(const char *path);
int cdrom_has_disc(void);

u32 cdrom_read(u32 P);
void cdrom_write(u32 P, u32 v);

void cdrom_advance(u32 cycles);
u32 cdrom_cycles_to_irq(u32 imask);
// The catch-up's pace (PSX_CLOCK_*): counting while a data read counts down
// to its next sector, idle while the drive only waits for a time or for the
// guest; busy while a step would do work of its own (a queued command, the
// end of play, playback, a read that is due or waits for the game).
u32 cdrom_clock_pace(void);
// cdrom_advance short of the drive's next event while its pace is counting.
void cdrom_count(u32 cycles);
// cdrom_advance by one millisecond of guest time.
void cdrom_tick(void);

// Sector speed: the divisor for the game proper (1, 2, 4, or 0 for instant
// mode), applied when its entry point is first reached; the divisor at once;
// the instant-mode budget in sectors per vertical blank (1..4,096).
void cdrom_set_game_speed(s32 divisor);
void cdrom_notify_game_started(void);
void cdrom_set_speed(s32 divisor);
void cdrom_set_instant_rate(s32 n);
s32 cdrom_get_instant_rate(void);

// Load detection.
int cdrom_load_in_progress(void);
int cdrom_data_read_active(void);
int cdrom_xa_stream_active(void);
int cdrom_fmv_stream_pending(void);

// A run of data sectors with no gap of more than 30 vertical blanks.
typedef struct CdromBurst {
  u32 first_vblank, last_vblank;
  u64 first_ms, last_ms;
  u32 sectors;
  u32 budget;  // sectors per vertical blank in force
  u32 divisor; // 0 while a warm route paced the burst
} CdromBurst;

// Up to n bursts, newest first; returns the number copied.
int cdrom_get_bursts(CdromBurst *out, int n);
u32 cdrom_get_burst_total(void);

// Warm routes: a Setloc to arm_lba arms the route, the following Setlocs to
// lbas[0..count) follow it at `rate` sectors per vertical blank.
void cdrom_register_warm_route(s32 arm_lba, const s32 *lbas, s32 count, s32 rate);
void cdrom_warm_route_set_enabled(int enabled);
// JSON members without braces; returns the formatted length.
int cdrom_warm_route_stats_json(char *buffer, int size);

// Savestate section (4,931 bytes). Reading refuses (0, nothing changed) a
// wrong length or a field out of its range.
u32 cdrom_snapshot_bytes(void);
void cdrom_snapshot_write(u8 *buffer);
int cdrom_snapshot_read(const u8 *buffer, u32 length);
void cdrom_resync_deadlines_after_restore(void);
// After a savestate or rewind load: for 180 vertical blanks no drive delay
// is left more than 4,096 cycles ahead.
void cdrom_accelerate_after_savestate(void);
void cdrom_savestate_boost_vblank(void);
int cdrom_savestate_cd_wait_active(void);
int cdrom_savestate_boost_vblanks_remaining(void);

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
