// Public header of disc/cdrom.
// The drive's diagnostic rings for the debug tools: the trace of port and
// interrupt activity and the command history. Each ring is written at
// (sequence & (size - 1)); a reader checks a slot's sequence number.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define CDROM_TRACE_SIZE 65536u
#define CDROM_COMMAND_HISTORY_SIZE 8192u
#define CDROM_SECTOR_HISTORY_SIZE 8192u
#define CDROM_SECTOR_HISTORY_BYTES 128u
#define CDROM_TIMING_SIZE 4096u

typedef struct CdromTraceRecord {
  u64 seq;
  s32 value;
  s32 datum;
  u32 func;     // g_debug_current_func_addr
  u32 store_pc; // g_debug_last_store_pc
  u32 vblank;   // low 32 bits of the presented-vblank count
  u32 i_stat;
  u8 kind; // a character: 'R', 'W', 'C', 'I', ...
  u8 width;
  u8 index_reg, stat_reg, irq_enable, irq_flag, param_count, response_read, response_count;
  u8 sector_available, request_reg, mode_reg, pending_command, pending_active, reading, read_cmd;
  s32 sector_read_pos;
  s32 sector_size;
  s32 pending_due_cycles; // 0 when none or past
  s32 read_delay;
} CdromTraceRecord;

typedef struct CdromCommandRecord {
  u64 seq;
  u32 vblank, func, store_pc, i_stat;
  u8 kind; // 'C' issued, 'Q' queued
  u8 command;
  u8 param_count;
  u8 params[16];
  u8 stat_reg, request_reg, irq_enable, irq_flag, mode_reg, seek_min, seek_sec, seek_sect;
  u8 read_min, read_sec, read_sect, read_cmd, reading;
  u8 pending_command, pending_active, queued_command, queued_valid;
  u8 zero[4];
} CdromCommandRecord;

typedef struct CdromSectorRecord {
  u64 seq;
  s32 lba;
  s32 length; // delivered size, 2,048 when nothing was delivered
  u32 vblank;
  u8 mode_reg, have_raw, raw_mode;
  u8 xa_file, xa_channel, xa_submode, xa_coding;
  u8 delivered, xa_decoded, not_delivered;
  u16 bytes_kept;
  u8 bytes[CDROM_SECTOR_HISTORY_BYTES];
} CdromSectorRecord;

// One sector falling due in a read; flags are CDROM_TIMING_* of
// disc/cdrom_sector_path.h.
typedef struct CdromTimingRecord {
  u64 seq;
  u64 scheduled, actual, latched, presented;
  u32 vblank;
  s32 lba;
  u8 flags;
} CdromTimingRecord;

typedef struct CdromLastSectorInfo {
  s32 sector_available, sector_read_pos, sector_size;
  s32 last_sector_lba;
  s32 last_sector_size;
  s32 last_sector_frame;
  u8 last_sector_mode, last_sector_have_raw;
} CdromLastSectorInfo;

// Store the ring's address in out when given; return the records ever written.
u64 cdrom_debug_get_trace(const CdromTraceRecord **out);
u64 cdrom_debug_get_command_history(const CdromCommandRecord **out);
u64 cdrom_debug_get_sector_history(const CdromSectorRecord **out);
u64 cdrom_debug_get_timing(const CdromTimingRecord **out);
void cdrom_debug_clear_trace(void);
void cdrom_debug_clear_command_history(void);
void cdrom_debug_clear_sector_history(void);

// Copies up to `length` bytes of the last sector from `offset`, never past
// its size; fills info when given. Returns the bytes copied.
s32 cdrom_debug_copy_last_sector(s32 offset, s32 length, u8 *dst, CdromLastSectorInfo *info);
u64 cdrom_get_dataready_fires(void);

// Starts a new window for the timing statistics.
void cdrom_timing_reset(void);
// The statistics as JSON members without braces; nothing when buffer is
// null or size below 1. Returns the formatted length.
int cdrom_timing_stats_json(char *buffer, int size);

// The host's disc-reinsert hotkey: the read and audio stop and INT3 is
// latched with an empty response.
void debug_force_cd_reinsert(void);

PSX_EXTERN_C_END

#ifdef __cplusplus
static_assert(sizeof(CdromTraceRecord) == 64);
static_assert(sizeof(CdromCommandRecord) == 64);
static_assert(sizeof(CdromSectorRecord) == 160);
static_assert(sizeof(CdromTimingRecord) == 56);
#endif
