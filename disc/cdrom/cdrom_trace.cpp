/*
 * Keeps two in-memory rings, one of drive events and one of commands, whose records are snapshots
 * of the drive registers and the running guest code at the time of the call. Each ring has a
 * running sequence number that, masked to the ring size, picks the slot, so once a ring is full a
 * new record replaces the oldest. Readers receive the live array together with the number of
 * records written since the last clear, and work out the newest slot from that number.
 */
#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "core/diag/diag.h"
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_state.h"
#include "core/hooks/host_frames/host_frames.h"

#include <string.h>

static CdromTraceRecord s_trace[CDROM_TRACE_SIZE];
static u64 s_trace_seq;
static CdromCommandRecord s_commands[CDROM_COMMAND_HISTORY_SIZE];
static u64 s_command_seq;

static u8 pending_active(void) { return g_cdrom.pending.active ? 1 : 0; }

// Zero can mean either no pending command or one already due; pending_active in the same record
// tells them apart. The cap in cdrom_cycles_until keeps the cast from turning negative.
static s32 pending_due_cycles(void) {
  return g_cdrom.pending.active ? (s32)cdrom_cycles_until(g_cdrom.pending.due) : 0;
}

extern "C" void trace_cdrom(char kind, s32 value, s32 datum, u8 width) {
  // The mask works as a modulo only while CDROM_TRACE_SIZE is a power of two.
  CdromTraceRecord &r = s_trace[s_trace_seq & (CDROM_TRACE_SIZE - 1)];
  r.seq = s_trace_seq++;
  r.value = value;
  r.datum = datum;
  r.func = g_debug_current_func_addr;
  r.store_pc = g_debug_last_store_pc;
  r.vblank = (u32)psx_host_frame_count();
  r.i_stat = g_i_stat;
  r.kind = (u8)kind;
  r.width = width;
  r.index_reg = g_cdrom.index_reg;
  r.stat_reg = g_cdrom.stat_reg;
  r.irq_enable = g_cdrom.irq_enable;
  r.irq_flag = g_cdrom.irq_flag;
  r.param_count = (u8)g_cdrom.param_count;
  r.response_read = (u8)g_cdrom.response_read;
  r.response_count = (u8)g_cdrom.response_count;
  r.sector_available = (u8)g_cdrom.sector_available;
  r.request_reg = g_cdrom.request_reg;
  r.mode_reg = g_cdrom.mode_reg;
  r.pending_command = g_cdrom.pending.command;
  r.pending_active = pending_active();
  r.reading = (u8)g_cdrom.reading;
  r.read_cmd = g_cdrom.read_cmd;
  r.sector_read_pos = g_cdrom.sector_read_pos;
  r.sector_size = g_cdrom.sector_size;
  r.pending_due_cycles = pending_due_cycles();
  r.read_delay = g_cdrom.read_delay;
}

extern "C" void record_command_history(char kind, u8 command, const u8 *params, int count) {
  if (count < 0) count = 0;
  // The clamped count is also what gets stored, so a reader never goes past the saved parameters.
  if (count > 16) count = 16;
  CdromCommandRecord &r = s_commands[s_command_seq & (CDROM_COMMAND_HISTORY_SIZE - 1)];
  // Clearing the slot first keeps parameter bytes of the overwritten command from showing behind a
  // shorter list.
  r = CdromCommandRecord{};
  r.seq = s_command_seq++;
  r.vblank = (u32)psx_host_frame_count();
  r.func = g_debug_current_func_addr;
  r.store_pc = g_debug_last_store_pc;
  r.i_stat = g_i_stat;
  r.kind = (u8)kind;
  r.command = command;
  r.param_count = (u8)count;
  if (params && count) memcpy(r.params, params, (size_t)count);
  r.stat_reg = g_cdrom.stat_reg;
  r.request_reg = g_cdrom.request_reg;
  r.irq_enable = g_cdrom.irq_enable;
  r.irq_flag = g_cdrom.irq_flag;
  r.mode_reg = g_cdrom.mode_reg;
  r.seek_min = g_cdrom.seek_min;
  r.seek_sec = g_cdrom.seek_sec;
  r.seek_sect = g_cdrom.seek_sect;
  r.read_min = (u8)g_cdrom.read_min;
  r.read_sec = (u8)g_cdrom.read_sec;
  r.read_sect = (u8)g_cdrom.read_sect;
  r.read_cmd = g_cdrom.read_cmd;
  r.reading = g_cdrom.reading ? 1 : 0;
  r.pending_command = g_cdrom.pending.command;
  r.pending_active = pending_active();
  r.queued_command = g_cdrom.queued_cmd.command;
  r.queued_valid = g_cdrom.queued_cmd.valid ? 1 : 0;
}

extern "C" u64 cdrom_debug_get_trace(const CdromTraceRecord **out) {
  if (out) *out = s_trace;
  return s_trace_seq;
}

extern "C" u64 cdrom_debug_get_command_history(const CdromCommandRecord **out) {
  if (out) *out = s_commands;
  return s_command_seq;
}

extern "C" void cdrom_debug_clear_trace(void) {
  memset(s_trace, 0, sizeof s_trace);
  // The sequence restarts together with the ring, so a reader that remembers an earlier total must
  // expect it to drop.
  s_trace_seq = 0;
}

extern "C" void cdrom_debug_clear_command_history(void) {
  memset(s_commands, 0, sizeof s_commands);
  s_command_seq = 0;
}

extern "C" void cdrom_debug_reset_rings(void) {
  cdrom_debug_clear_trace();
  cdrom_debug_clear_command_history();
}
