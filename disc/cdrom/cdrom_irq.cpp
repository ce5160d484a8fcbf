// Latching the drive's interrupts, their delayed presentation on I_STAT line
// 2, and the scheduler's step and query.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/irq/irq.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"

static int irq_unmasked(void) { return (g_cdrom.irq_flag & g_cdrom.irq_enable & 7) != 0; }

extern "C" u32 cdrom_cycles_until(u64 due) {
  if (due <= psx_cycle_count) return 0;
  u64 left = due - psx_cycle_count;
  return left > 0x7FFFFFFFu ? 0x7FFFFFFFu : (u32)left;
}

extern "C" void set_irq(u8 n) {
  ++g_cdrom.irq_generation;
  g_cdrom.irq_flag = n;
  g_cdrom.intc_request_latched = 0;
  g_cdrom.irq_present_due = psx_cycle_count + CDROM_IRQ_PRESENT_DELAY;
  trace_cdrom('I', 0, n, 0);
  event_ring_record_aux(10, 19, n);
}

extern "C" void cdrom_irq_announce(void) {
  if (!irq_unmasked()) trace_cdrom('f', 0, g_cdrom.irq_flag, 0);
  present_cdrom_irq();
}

extern "C" void present_cdrom_irq(void) {
  if (g_cdrom.irq_present_due != 0 && psx_cycle_count < g_cdrom.irq_present_due) return;
  if (!irq_unmasked() || g_cdrom.intc_request_latched) return;
  psx_irq_raise(2, g_cdrom.irq_flag);
  g_cdrom.intc_request_latched = 1;
  g_cdrom.intc_latched_generation = g_cdrom.irq_generation;
  event_ring_record(3, 2);
  trace_cdrom('F', 0, g_cdrom.irq_flag, 0);
  if (g_cdrom.irq_flag == 1) cdrom_sector_timing_note_int1(1);
}

extern "C" void deliver_cdda_data_end(void) {
  if (!g_cdrom.cdda_data_end || g_cdrom.irq_flag != 0) return;
  g_cdrom.cdda_data_end = 0;
  cdrom_set_response(&g_cdrom.stat_reg, 1);
  set_irq(4);
  cdrom_irq_announce();
}

extern "C" u32 cdrom_cycles_to_irq(u32 mask) {
  if (!(mask & 4u)) return 0xFFFFFFFFu;
  u32 t = 0xFFFFFFFFu;
  // Once presented the latch has no further event until it is acknowledged.
  if (irq_unmasked() && !g_cdrom.intc_request_latched)
    t = g_cdrom.irq_present_due ? cdrom_cycles_until(g_cdrom.irq_present_due) : 0;
  if (g_cdrom.pending.active) {
    u32 left = cdrom_cycles_until(g_cdrom.pending.due);
    if (left > 0) {
      if (left < t) t = left;
    } else if (g_cdrom.irq_flag == 0) {
      t = 0;
    }
  }
  u32 sector = cdrom_sector_path_cycles_to_event();
  return sector < t ? sector : t;
}

// A queued command and the end of play wait only for the acknowledge; a
// response waits for its time (an event) or for the acknowledge.
extern "C" u32 cdrom_clock_pace(void) {
  const CdromState &c = g_cdrom;
  if ((c.irq_flag == 0 && (c.queued_cmd.valid || c.cdda_data_end)) || !cdrom_sector_path_counts_only())
    return PSX_CLOCK_BUSY;
  return c.reading ? PSX_CLOCK_COUNTING : PSX_CLOCK_IDLE;
}

// Short of the drive's next event with its pace counting, no interrupt is
// due, nothing is queued and no command is pending: the step only counts the
// data read down to its next sector.
extern "C" void cdrom_count(u32 cycles) {
  if (g_cdrom.reading) g_cdrom.read_delay -= (s32)cycles;
}

extern "C" void cdrom_advance(u32 cycles) {
  present_cdrom_irq();
  process_pending();
  cdrom_run_queued_command();
  cdrom_sector_path_advance(cycles);
  deliver_cdda_data_end();
  present_cdrom_irq();
}
