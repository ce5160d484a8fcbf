// The port record, its start-up values and the clearing of an exchange.
#include "devices/sio/sio.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/pad_state.h"
#include "devices/sio/sio_state.h"

// Start-up values hold before sio_init too, so an early access sees an idle port.
static constexpr SioPort sio_start_up(void) {
  SioPort p{};
  p.rx_data = 0xFF;
  p.stat = SIO_STAT_TX_READY | SIO_STAT_TX_DONE;
  return p;
}

static constexpr SioPort kSioStartUp = sio_start_up();

SioPort g_sio = kSioStartUp;
SioCounters g_sio_counters;
s32 g_sio_timing_active;

void sio_cancel_transfer(void) {
  g_sio.shift_active = 0;
  g_sio.shift_remaining = 0;
  g_sio.shift_byte = 0;
  g_sio.shift_ack_irq_en = 0;
  g_sio.tx_buffered = 0;
  g_sio.tx_buffer = 0;
  g_sio.tx_buffer_ack_irq_en = 0;
  g_sio.pending_ack = 0;
  g_sio.ack_remaining = 0;
  g_sio.pending_ack_irq_en = 0;
}

int sio_transfer_exists(void) { return g_sio.shift_active || g_sio.tx_buffered || g_sio.pending_ack; }

void sio_clear_exchange(void) {
  sio_cancel_transfer();
  g_sio.bus_owner = SIO_BUS_NOBODY;
  g_sio.bus_byte_index = 0;
  g_sio_timing_active = 0;
}

void sio_init(void) {
  // Traces, rings and counters keep running across a boot.
  g_sio = kSioStartUp;
  g_sio_timing_active = 0;
  pad_init();
  mc_init();
  sio_publish_watch();
}
