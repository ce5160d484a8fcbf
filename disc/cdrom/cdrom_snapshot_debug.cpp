// The drive's state record for the debug tools and the DMA transfer history.
#include "core/irq/irq.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_state.h"

// Copies the drive's present state into a flat record for the debug tools, changing nothing in the
// drive. The record is cleared first, then filled from the register file, the speed divisor, the
// trace count and the interrupt controller's status. A null `out` is ignored.
extern "C" void cdrom_debug_snapshot(CdromDebugSnapshot *out) {
  if (!out) return;
  const CdromState &c = g_cdrom;
  *out = CdromDebugSnapshot{};
  out->trace_count = cdrom_debug_get_trace(nullptr);
  out->index_reg = c.index_reg;
  out->stat_reg = c.stat_reg;
  out->request_reg = c.request_reg;
  out->irq_enable = c.irq_enable;
  out->irq_flag = c.irq_flag;
  out->mode_reg = c.mode_reg;
  out->seek_min = c.seek_min;
  out->seek_sec = c.seek_sec;
  out->seek_sect = c.seek_sect;
  // Copied whether or not a command is waiting, so it has meaning only together with
  // pending_active; queued_command depends on queued_valid in the same way.
  out->pending_command = c.pending.command;
  out->queued_command = c.queued_cmd.command;
  out->queued_valid = c.queued_cmd.valid ? 1 : 0;
  out->queued_param_count = (u8)c.queued_cmd.param_count;
  out->disc_mounted = cdrom_has_disc();
  out->param_count = c.param_count;
  out->response_read = c.response_read;
  out->response_count = c.response_count;
  out->sector_read_pos = c.sector_read_pos;
  out->sector_available = c.sector_available;
  out->sector_size = c.sector_size;
  out->reading = c.reading;
  out->read_min = c.read_min;
  out->read_sec = c.read_sec;
  out->read_sect = c.read_sect;
  out->read_cmd = c.read_cmd;
  out->filter_file = c.filter_file;
  out->filter_channel = c.filter_channel;
  out->cd_muted = c.cd_muted;
  out->read_delay = c.read_delay;
  // Deadlines are given as cycles remaining, which can be read without knowing the cycle counter.
  // With no interrupt flagged the stored deadline is not consulted and 0 is reported.
  out->irq_present_cycles = c.irq_flag ? (s32)cdrom_cycles_until(c.irq_present_due) : 0;
  out->pending_active = c.pending.active;
  // Here 0 can mean either no active command or one with no time left; pending_active tells them
  // apart.
  out->pending_due_cycles = c.pending.active ? (s32)cdrom_cycles_until(c.pending.due) : 0;
  out->pending_scheduled = c.pending.scheduled;
  out->disc_speed_divisor = g_disc_speed_divisor;
  out->i_stat = g_i_stat;
  out->last_sector_lba = c.last_sector_lba;
  out->last_sector_size = c.last_sector_size;
  out->last_sector_frame = c.last_sector_frame;
  out->last_sector_mode = c.last_sector_mode;
  out->last_sector_have_raw = c.last_sector_have_raw;
  out->int1_pended = c.int1_pended;
  out->int1_lost = c.int1_lost;
  out->pending_dataready = c.pending_dataready;
}
