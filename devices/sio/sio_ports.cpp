// The eight SIO0 registers as the guest reads and writes them.
#include "core/bus/bus.h"
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/pad_state.h"
#include "devices/sio/sio_state.h"
#include "platform/env/env.h"

// Decodes guest accesses to the SIO0 port and turns them into changes of g_sio, the state shared
// with the pacing and routing code. A data write starts or queues a timed shift or, with the pad
// sync setting on, can go straight through sio_process_byte(). Control writes act on edges against
// the previous value: a rising select opens an exchange, while a deselect or the loss of transmit
// enable ends what is in progress. sio_tick(0) runs before a read picks its value and after a
// write has taken effect.
enum SioReg { kData = 0, kStat = 2, kMode = 4, kCtrl = 5, kBaud = 7, kNone = 8 };

static PsxEnvCache s_pad_sync_env = PSX_ENV_CACHE_INIT;

// 0x1F801040 + 2k selects register k; odd or larger offsets select nothing.
static int register_index(u32 P) {
  u32 off = P - 0x1F801040u;
  // Rotating right by one sends an odd offset's low bit to bit 31, so one range test rejects odd,
  // too large and below-base addresses. 0x1F80104A gives offset 10 and index 5, kCtrl; 0x1F801041
  // gives 0x80000000, kNone.
  u32 index = off >> 1 | off << 31;
  return index < 8 ? (int)index : kNone;
}

static void count_access(void) {
  // Reads and writes both count, so a guest spinning on the port still gets the debug server
  // polled on every 1024th access.
  if (++g_sio_counters.debug_poll_counter % 1024u == 0) debug_server_poll();
}

static int owner_device(void) {
  switch (g_sio.active_device) {
  case SIO_DEV_CARD: return 2;
  case SIO_DEV_PAD: return 1;
  default: return 0;
  }
}

// The byte goes to the device at once; its acknowledge is timed as if the
// byte had been shifted.
static void pad_sync_write(u8 byte) {
  u16 ctrl_before = g_sio.ctrl;
  u16 stat_before = g_sio.stat;
  sio_cancel_transfer();
  g_sio.bus_owner = SIO_BUS_PAD;
  g_sio.bus_byte_index++;
  g_sio_timing_active = 0;
  sio_process_byte(byte);

  int armed = 0;
  if ((g_sio.stat & SIO_STAT_ACK) && (g_sio.ctrl & SIO_CTRL_ACK_IRQ)) {
    // Clears TX_READY, TX_DONE and ACK (0x0085): the device has already answered, but its
    // acknowledge stays hidden while the countdown of 1088 + 170 = 1258 cycles runs.
    g_sio.stat &= 0xFF7Au;
    g_sio.pending_ack = 1;
    g_sio.ack_remaining = SIO_SHIFT_CYCLES + SIO_ACK_DELAY;
    g_sio.pending_ack_irq_en = 1;
    g_sio.irq_pending_source = 2;
    g_sio.irq_pending_slot = (u8)g_sio.selected_slot;
    g_sio.irq_pending_delay = SIO_ACK_DELAY;
    g_sio.irq_pending_mc_state = (u8)mc_get_state();
    // sio_process_byte() has already traced the byte, so this is one more than the seq in its
    // trace entry.
    g_sio.irq_pending_byte_seq = sio_trace_seq;
    g_sio_timing_active = 1;
    event_ring_record_aux(9, 28, SIO_SHIFT_CYCLES + SIO_ACK_DELAY);
    armed = 1;
  } else {
    g_sio.stat |= SIO_STAT_TX_READY | SIO_STAT_TX_DONE;
  }
  sio_card_arm_audit_record(owner_device(), ctrl_before, stat_before, g_sio.stat, armed,
                            (u32)g_sio.irq_countdown);
}

static void write_data(u8 byte) {
  g_sio.tx_data = byte;
  sio_count_tx_write();
  g_sio_counters.last_ctrl_on_tx = g_sio.ctrl;
  card_handoff_on_data_write(byte, g_sio.ctrl);

  // Without transmit enable the byte is still latched and counted above, but it goes no further.
  if (!(g_sio.ctrl & SIO_CTRL_TX_ENABLE)) {
    g_sio_counters.tx_gated++;
    return;
  }
  if (psx_env_on_if_1(&s_pad_sync_env, "PSX_SIO_PAD_SYNC_RX") && g_sio.active_device != SIO_DEV_CARD &&
      (byte == 0x01 || g_sio.active_device == SIO_DEV_PAD || g_sio.bus_owner == SIO_BUS_PAD)) {
    pad_sync_write(byte);
    return;
  }
  if (g_sio.bus_byte_index == 0)
    g_sio.bus_owner = byte == 0x81 ? SIO_BUS_CARD : byte == 0x01 ? SIO_BUS_PAD : SIO_BUS_OTHER;
  g_sio.bus_byte_index++;

  // Sampled now and stored with the byte, so it reflects the control word at the write, not at the
  // end of the shift.
  int irq_en = (g_sio.ctrl & SIO_CTRL_ACK_IRQ) != 0;
  // One byte shifts and one waits. Of three quick writes the first starts the shift, the second is
  // buffered and the third is dropped, though tx_data and bus_byte_index have already taken it in.
  if (g_sio.shift_active && g_sio.tx_buffered) {
    g_sio_counters.tx_writes_dropped_busy++;
    sio_starvation_record(SIO_REC_BYTE_DROPPED, byte, g_sio.tx_buffer, g_sio.ctrl);
  } else if (g_sio.shift_active) {
    g_sio.tx_buffer = byte;
    g_sio.tx_buffered = 1;
    g_sio.tx_buffer_ack_irq_en = irq_en;
    g_sio.stat &= (u16)~SIO_STAT_TX_DONE;
    g_sio_counters.tx_writes_buffered++;
    sio_starvation_record(SIO_REC_BYTE_BUFFERED, byte, g_sio.shift_byte, g_sio.ctrl);
  } else {
    g_sio.shift_byte = byte;
    g_sio.shift_active = 1;
    g_sio.shift_remaining = SIO_SHIFT_CYCLES;
    g_sio.shift_ack_irq_en = irq_en;
    g_sio.stat &= (u16)~(SIO_STAT_TX_READY | SIO_STAT_TX_DONE);
    g_sio_timing_active = 1;
    sio_starvation_record(SIO_REC_SHIFT_STARTED, byte, 0, g_sio.ctrl);
  }
}

static void reset_port(u16 v) {
  mc_port_reset(v);
  g_sio.stat = SIO_STAT_TX_READY | SIO_STAT_TX_DONE;
  g_sio.mode = 0;
  g_sio.ctrl = 0;
  g_sio.baud = 0;
  pad_reset_exchange();
  g_sio.active_device = SIO_DEV_NONE;
  g_sio.irq_pending = 0;
  g_sio.irq_countdown = 0;
  g_sio.ack_visible_reads = 0;
  sio_clear_exchange();
}

// The select line falls: every device protocol ends, but a card acknowledge
// already earned is still delivered.
static void deselect(void) {
  int card_owned = g_sio.active_device == SIO_DEV_CARD;
  int deferred = 0;
  s32 deferred_remaining = 0;
  if (card_owned) {
    // A shift whose time has run out but was not yet handled is completed first, as it may leave
    // the acknowledge tested next. A byte with cycles left is discarded by sio_clear_exchange().
    if (g_sio.shift_active && g_sio.shift_remaining <= 0) sio_handle_shift_complete();
    if (g_sio.pending_ack) {
      g_sio.pending_ack = 0;
      g_sio.ack_remaining = 0;
      card_handoff_push(7, 0);
      sio_fire_ack_irq();
      // pending_ack was zeroed above, so a nonzero value here means the acknowledge was armed
      // again. It is kept in locals because sio_clear_exchange() wipes the transfer fields, and is
      // put back afterwards, with SIO_ACK_RETRY cycles if none remained.
      deferred = g_sio.pending_ack;
      deferred_remaining = g_sio.ack_remaining;
    }
  }
  mc_end_exchange(card_owned);
  pad_reset_exchange();
  g_sio.active_device = SIO_DEV_NONE;
  sio_clear_exchange();
  if (deferred) {
    g_sio.pending_ack = 1;
    g_sio.ack_remaining = deferred_remaining > 0 ? deferred_remaining : SIO_ACK_RETRY;
    g_sio.pending_ack_irq_en = 1;
    g_sio.irq_pending_source = 1;
    g_sio_timing_active = 1;
  }
  g_sio.stat |= SIO_STAT_TX_READY | SIO_STAT_TX_DONE;
  vyl_card_unstick_maybe();
}

static void write_ctrl(u16 v) {
  u16 old = g_sio.ctrl;
  g_sio.ctrl = v;
  if (v & SIO_CTRL_ACK) {
    // Drops ACK and IRQ (0x0280); the count of visible reads goes too, since it only serves to
    // retire ACK.
    g_sio.stat &= 0xFD7Fu;
    g_sio.ack_visible_reads = 0;
  }
  if (v & SIO_CTRL_RESET) {
    reset_port(v);
    sio_starvation_record(SIO_REC_RESET, 0, 0, v);
  }
  // The edge tests compare old with v, not with g_sio.ctrl, which a reset has just set to 0.
  if (!(old & SIO_CTRL_SELECT) && (v & SIO_CTRL_SELECT)) {
    sio_starvation_record(SIO_REC_SELECT_RISING, 0, 0, v);
    g_sio.bus_owner = SIO_BUS_NOBODY;
    g_sio.bus_byte_index = 0;
  }
  // Runs before the deselect test: a write that drops both bits cancels the transfer here, so
  // deselect() then finds no acknowledge to deliver.
  if ((old & SIO_CTRL_TX_ENABLE) && !(v & SIO_CTRL_TX_ENABLE) && sio_transfer_exists()) {
    sio_cancel_transfer();
    if (!(v & SIO_CTRL_SELECT)) {
      g_sio.bus_owner = SIO_BUS_NOBODY;
      g_sio.bus_byte_index = 0;
    }
    g_sio_timing_active = 0;
    g_sio.stat |= SIO_STAT_TX_READY | SIO_STAT_TX_DONE;
  }
  if ((old & SIO_CTRL_SELECT) && !(v & SIO_CTRL_SELECT)) {
    deselect();
    sio_starvation_record(SIO_REC_DESELECT, 0, 0, v);
  }
}

u32 sio_read(u32 P) {
  count_access();
  sio_tick(0);
  u32 value = 0;
  switch (register_index(P)) {
  case kData:
    value = g_sio.rx_data;
    ++g_mmio_read_effects;
    // Only the ready flag is consumed; rx_data stays, so a repeated read returns the same byte
    // until another arrives.
    g_sio.stat &= (u16)~SIO_STAT_RX_READY;
    if (g_sio.active_device == SIO_DEV_CARD) mc_on_data_read(g_sio.rx_data);
    sio_starvation_record(SIO_REC_DATA_READ, (u8)value, 0, g_sio.stat);
    break;
  case kStat:
    value = g_sio.stat;
    // The ACK level stays visible for two status reads.
    if (g_sio.ack_visible_reads > 0) {
      ++g_mmio_read_effects;
      // The value was taken before this clears the bit. With a count of 2, the first and second
      // reads still return ACK and the third does not.
      if (--g_sio.ack_visible_reads == 0) g_sio.stat &= (u16)~SIO_STAT_ACK;
    }
    sio_starvation_note_status((u16)value);
    break;
  case kMode: value = g_sio.mode; break;
  case kCtrl: value = g_sio.ctrl; break;
  case kBaud: value = g_sio.baud; break;
  default: break;
  }
  sio_publish_watch();
  return value;
}

void sio_write(u32 P, u32 v) {
  count_access();
  debug_server_log_sio_write(P, v, 4);
  switch (register_index(P)) {
  case kData:
    sio_starvation_record(SIO_REC_DATA_WRITE, (u8)v, 0, g_sio.ctrl);
    write_data((u8)v);
    break;
  case kMode:
    g_sio.mode = (u16)v;
    sio_starvation_record(SIO_REC_MODE_WRITE, (u8)v, (u8)(v >> 8), g_sio.ctrl);
    break;
  case kCtrl:
    // Recorded before write_ctrl(), so the entry pairs the new value with the old control word:
    // writing 0x1003 gives a = 0x03 and b = 0x10.
    sio_starvation_record(SIO_REC_CTRL_WRITE, (u8)v, (u8)(v >> 8), g_sio.ctrl);
    write_ctrl((u16)v);
    break;
  case kBaud:
    g_sio.baud = (u16)v;
    sio_starvation_record(SIO_REC_BAUD_WRITE, (u8)v, (u8)(v >> 8), g_sio.ctrl);
    break;
  default: break;
  }
  sio_tick(0);
}
