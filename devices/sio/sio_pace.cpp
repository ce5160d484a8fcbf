// The byte-exchange timing: a shift of 1,088 cycles, the device's
// acknowledge 170 cycles later, interrupt 7, and the catch-up entry points.
#include "core/bus/bus.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/irq/irq.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/sio_state.h"

// Moves bytes through two countdowns, one for the shift and one for the device's acknowledge.
// sio_pace_walk runs them down and calls the handler of whichever ends first: a finished shift
// processes its byte and may start the acknowledge countdown, whose end sets the status and may
// raise interrupt 7. g_sio_timing_active tells sio_advance whether there is anything to walk, so
// code that starts a countdown must leave it set. sio_tick also serves the separate countdown of a
// restored state.
void sio_handle_shift_complete(void) {
  u32 mc_state = mc_get_state();
  if (g_sio.shift_byte == 0x01 && mc_state >= 10 && mc_state <= 12)
    g_sio_counters.pad_byte_processed_in_card_data++;
  sio_starvation_record(SIO_REC_SHIFT_COMPLETE, g_sio.shift_byte, g_sio.rx_data, g_sio.stat);
  sio_process_byte(g_sio.shift_byte);
  u16 s = g_sio.stat;
  g_sio_counters.shift_completes++;
  g_sio.shift_active = 0;

  g_sio.irq_pending_source = g_sio.active_device == SIO_DEV_CARD ? 1 : 2;
  g_sio.irq_pending_slot = (u8)g_sio.selected_slot;
  g_sio.irq_pending_delay = SIO_ACK_DELAY;
  g_sio.irq_pending_mc_state = (u8)mc_get_state();
  g_sio.irq_pending_byte_seq = sio_trace_seq;

  if (s & SIO_STAT_ACK) {
    g_sio.pending_ack = 1;
    g_sio.ack_remaining = SIO_ACK_DELAY;
    g_sio.pending_ack_irq_en = g_sio.shift_ack_irq_en;
  }
  if (g_sio.tx_buffered) {
    g_sio.shift_byte = g_sio.tx_buffer;
    g_sio.shift_active = 1;
    g_sio.shift_remaining = SIO_SHIFT_CYCLES;
    g_sio.shift_ack_irq_en = g_sio.tx_buffer_ack_irq_en;
    g_sio.tx_buffered = 0;
    g_sio.bus_byte_index++;
    g_sio_counters.tx_buffer_promoted++;
    if (g_sio.bus_owner == SIO_BUS_CARD) g_sio_counters.tx_buffer_promoted_during_card++;
    // The next byte occupies the shifter: the transmitter is not ready.
    g_sio.stat = (u16)((s & ~(SIO_STAT_ACK | SIO_STAT_TX_READY)) | SIO_STAT_RX_READY | SIO_STAT_TX_DONE);
  } else {
    g_sio.stat = (u16)(s | SIO_STAT_REPLY);
    if (!g_sio.pending_ack) g_sio_timing_active = 0;
  }
}

void sio_fire_ack_irq(void) {
  // The source was noted when the shift ended, because the active device may have changed since
  // then.
  int card_ack = g_sio.irq_pending_source == 1 || g_sio.active_device == SIO_DEV_CARD;
  g_sio.stat |= SIO_STAT_ACK;
  g_sio.ack_visible_reads = 2;
  sio_starvation_record(SIO_REC_ACK, g_sio.rx_data, (u8)g_sio.irq_pending_source, g_sio.stat);
  // Either the enable latched with the byte or the present control bit is enough; with neither,
  // the acknowledge shows in the status but raises no interrupt.
  if (!g_sio.pending_ack_irq_en && !(g_sio.ctrl & SIO_CTRL_ACK_IRQ)) {
    g_sio.pending_ack_irq_en = 0;
    return;
  }
  // The guest has not yet taken the previous card interrupt: try again soon.
  if (card_ack && (g_i_stat & 0x80u)) {
    // Rearms the acknowledge that sio_pace_walk has just cleared. The enable is forced to 1 so
    // that the retry still raises the interrupt if the control bit is off by then.
    g_sio.pending_ack = 1;
    g_sio.ack_remaining = SIO_ACK_RETRY;
    g_sio.pending_ack_irq_en = 1;
    g_sio_timing_active = 1;
    card_handoff_push(8, 0);
    return;
  }
  g_sio.pending_ack_irq_en = 0;
  g_sio.stat |= SIO_STAT_IRQ;
  // Read before the raise, so the ring entry can show the interrupt status on both sides of it.
  u32 istat_before = g_i_stat;
  psx_irq_raise(7, 0);
  event_ring_record_aux(10, 28, 0);
  if (card_ack) card_handoff_on_card_irq();
  sio_irq_ring_append(istat_before);
  g_sio_counters.ack_fires++;
  // A byte still shifting or buffered needs the clock to go on.
  if (!sio_transfer_exists()) g_sio_timing_active = 0;
}

// Handles at most one event per call and counts down no farther than that event. With 1088 left to
// shift, 170 to the acknowledge and n = 200, both lose 170 and the acknowledge fires, leaving 918
// for the shift.
void sio_pace_walk(s32 n) {
  int shift_due = g_sio.shift_active && g_sio.shift_remaining <= 0;
  int ack_due = g_sio.pending_ack && g_sio.ack_remaining <= 0;
  if (n <= 0 && !shift_due && !ack_due) return;

  enum { kNoEvent, kShift, kAck } event = kNoEvent;
  s32 step = n;
  if (g_sio.shift_active && g_sio.shift_remaining > 0 && g_sio.shift_remaining <= n) {
    step = g_sio.shift_remaining;
    event = kShift;
  }
  if (g_sio.pending_ack && g_sio.ack_remaining > 0 &&
      (g_sio.ack_remaining < step || (g_sio.ack_remaining == step && event != kShift))) {
    step = g_sio.ack_remaining;
    event = kAck;
  }
  // An event already due fires without using cycles, even when n is 0 or less; an overdue shift
  // comes before an overdue acknowledge.
  if (shift_due) {
    step = 0;
    event = kShift;
  } else if (ack_due) {
    step = 0;
    event = kAck;
  }
  if (g_sio.shift_active) g_sio.shift_remaining -= step;
  if (g_sio.pending_ack) g_sio.ack_remaining -= step;

  if (event == kShift) {
    sio_handle_shift_complete();
  } else if (event == kAck) {
    // Cleared before the call because sio_fire_ack_irq may set it again for a retry.
    g_sio.pending_ack = 0;
    sio_fire_ack_irq();
  }
}

// Only a restored savestate arms this countdown.
static void countdown_tick(void) {
  if (!g_sio.irq_pending || g_sio.irq_countdown <= 0) return;
  ++g_mmio_read_effects; // a read counts it down too
  // Drops by one per call, however many cycles the tick covers.
  if (--g_sio.irq_countdown > 0) return;
  g_sio.stat |= SIO_STAT_TX_READY | SIO_STAT_TX_DONE | SIO_STAT_ACK | SIO_STAT_IRQ;
  g_sio.irq_pending = 0;
  g_sio.ack_visible_reads = 2;
  u32 istat_before = g_i_stat;
  psx_irq_raise(7, 1);
  event_ring_record_aux(10, 28, 1);
  sio_irq_ring_append(istat_before);
}

void sio_tick(int n) {
  if (n > 0) sio_pace_walk(n);
  countdown_tick();
  sio_vyl_card_unstick_pump();
  sio_publish_watch();
}

void sio_tick_quantum(void) { sio_tick(64); }

void sio_advance(u32 cycles) {
  if (cycles == 0) return;
  g_sio_counters.advance_called++;
  // With nothing on the wire the step ends here, without publishing the watch values again.
  if (!g_sio_timing_active) return;
  g_sio_counters.advance_with_work++;
  // The scheduler's steps end at sio_cycles_to_irq, far below 2^31.
  sio_pace_walk(cycles > 0x7FFFFFFFu ? 0x7FFFFFFF : (s32)cycles);
  sio_publish_watch();
}

static u32 umin_positive(u32 d, s32 remaining) {
  // A countdown at 0 or below is passed over and does not shorten the distance.
  return remaining > 0 && (u32)remaining < d ? (u32)remaining : d;
}

u32 sio_clock_pace(void) {
  return g_sio_timing_active || g_sio.irq_pending ? PSX_CLOCK_BUSY : PSX_CLOCK_IDLE;
}

u32 sio_cycles_to_irq(u32 imask) {
  if (!(imask & 0x80u)) return 0xFFFFFFFFu;
  u32 d = g_sio.irq_pending ? umin_positive(0xFFFFFFFFu, g_sio.irq_countdown) : 0xFFFFFFFFu;
  if (g_sio_timing_active) {
    // The nearest running countdown wins: 170 to the acknowledge and 1088 to the shift give 170. A
    // shift end counts as well, although it raises nothing itself, because it may start an
    // acknowledge.
    if (g_sio.pending_ack) d = umin_positive(d, g_sio.ack_remaining);
    if (g_sio.shift_active) d = umin_positive(d, g_sio.shift_remaining);
  }
  return d;
}
