// The drive's diagnostic rings for the debug tools: the trace of port and
// interrupt activity and the command history. Each ring is written at
// (sequence & (size - 1)); a reader checks a slot's sequence number.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

#define CDROM_TRACE_SIZE 65536u
#define CDROM_COMMAND_HISTORY_SIZE 8192u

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

// Store the ring's address in out when given; return the records ever written.
u64 cdrom_debug_get_trace(const CdromTraceRecord **out);
u64 cdrom_debug_get_command_history(const CdromCommandRecord **out);
void cdrom_debug_clear_trace(void);
void cdrom_debug_clear_command_history(void);

PSX_EXTERN_C_END

#ifdef __cplusplus
static_assert(sizeof(CdromTraceRecord) == 64);
static_assert(sizeof(CdromCommandRecord) == 64);
#endif
