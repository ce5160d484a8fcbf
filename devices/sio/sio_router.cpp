// Hands each shifted byte to the pad or the card that the exchange addressed.
#include "devices/sio/memcard_proto.h"
#include "devices/sio/pad.h"
#include "devices/sio/sio_state.h"

static u32 port_from_ctrl(void) { return (g_sio.ctrl & SIO_CTRL_PORT2) ? 1u : 0u; }

static void no_device(void) {
  g_sio.rx_data = 0xFF;
  g_sio.stat |= SIO_STAT_TX_READY | SIO_STAT_TX_DONE;
}

// The first byte after select, or after a card command left the bus.
static void address_device(u8 byte) {
  g_sio.selected_slot = (s32)port_from_ctrl();
  if (byte == 0x81) {
    mc_address_card((u32)g_sio.selected_slot);
    g_sio.active_device = SIO_DEV_CARD;
    mc_process_byte(byte);
  } else if (byte == 0x01) {
    g_sio.active_device = SIO_DEV_PAD;
    pad_process_byte(byte);
  } else {
    no_device();
  }
}

void sio_process_byte(u8 byte) {
  s32 device = g_sio.active_device;
  u32 mc_before = mc_get_state();
  if (device == SIO_DEV_PAD) {
    pad_process_byte(byte);
  } else if (device == SIO_DEV_CARD && mc_before != 0) {
    mc_process_byte(byte);
  } else if (device == SIO_DEV_CARD && byte == 0x81) {
    mc_begin_command();
    mc_process_byte(byte);
  } else if (device == SIO_DEV_CARD) {
    g_sio.active_device = SIO_DEV_NONE;
    address_device(byte);
  } else {
    address_device(byte);
  }
  sio_trace_append(byte, (u8)mc_before, (u8)device);
}
