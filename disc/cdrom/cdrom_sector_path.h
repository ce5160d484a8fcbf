// Private to disc/cdrom.
// The drive's sector path: the data read that ReadN/ReadS start, XA-ADPCM
// decoding and CD-DA playback, as the command set and the scheduler step
// reach them, and the records the path keeps on the way.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// ReadN/ReadS: the read starts at the Setloc target and sets status bit 5.
void start_read_stream(u8 cmd);
// The scheduler step's sector work: the data read, then CD-DA playback.
void cdrom_sector_path_advance(u32 cycles);
// Cycles to the next sector of the data read, 0xFFFFFFFF for none.
u32 cdrom_sector_path_cycles_to_event(void);
// 1 while the step does nothing but count a data read down to its next
// sector (or nothing at all): no playback, no wait for the game.
int cdrom_sector_path_counts_only(void);
// Part of cdrom_init: the decoder, the histories and the routes.
void cdrom_sector_path_reset(void);
// Resets the XA decoder and stops XA streaming.
void cdrom_xa_reset(void);
// The sector timing record of the latest INT1: latched (0) or presented (1).
void cdrom_sector_timing_note_int1(int presented);

// Fetches the sector at the binary position; 1 when it was delivered as
// data, 0 when it went to the XA decoder or was dropped.
int read_sector_at(s32 minute, s32 second, s32 sector);

// XA-ADPCM: a raw real-time audio sector met during a read.
#define CDROM_XA_CONSUMED 0
#define CDROM_XA_DROPPED 1
#define CDROM_XA_REJECTED 2
int cdrom_xa_decode_sector(const u8 *raw, s32 lba);

// CD-DA playback step (inside cdrom_advance).
void cdrom_cdda_advance(u32 cycles);

// The applied volume matrix over interleaved stereo frames; nothing for unity.
void cdrom_apply_volume(s16 *frames, s32 count);

// Warm routes.
int cdrom_warm_route_active(void);
// The active route's rate; 32 when the active index is not a valid route.
s32 cdrom_warm_route_rate(void);
// Every Setloc with its three parameters, after the target is computed.
void cdrom_warm_route_on_setloc(s32 lba);
void cdrom_warm_route_note_sector(void);
void cdrom_warm_route_note_wait(u32 cycles);
void cdrom_warm_route_reset(void);

// Read bursts: each data sector delivered.
void cdrom_bursts_note_sector(void);

// Sector history: one record per fetched sector. `bytes` is the delivered
// FIFO contents, or the 2,048 data bytes when nothing was delivered.
#define CDROM_SECTOR_DELIVERED 1
#define CDROM_SECTOR_XA 2
#define CDROM_SECTOR_DROPPED 3
// The record takes the last-sector fields, so they are set first.
void cdrom_sector_history_append(s32 lba, s32 length, const u8 *bytes, int outcome);

// Timing records of a read: opened when a sector falls due.
#define CDROM_TIMING_DATA 0x01u
#define CDROM_TIMING_DMA_REFILL 0x02u
#define CDROM_TIMING_PENDED 0x04u
#define CDROM_TIMING_LOST 0x08u
#define CDROM_TIMING_ARMED 0x10u
#define CDROM_TIMING_EXPOSED 0x20u
u64 cdrom_timing_open(u64 scheduled, u64 actual, u32 vblank, s32 lba);
void cdrom_timing_mark(u64 seq, u8 flags);
// The record of a freshly latched INT1.
void cdrom_timing_note_latched(u64 seq);
// Held INT1: links the record, marks the previously held one lost.
void cdrom_timing_hold(u64 seq);
void cdrom_timing_drop_hold(void);
void cdrom_timing_note_stream_start(void);

PSX_EXTERN_C_END
