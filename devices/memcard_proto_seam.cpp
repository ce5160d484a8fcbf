// SEAM: memcards replaces this file.
// No card is plugged in: every probe is answered 0xFF without an acknowledge,
// so the guest's driver sees empty card slots.
#include "devices/memcard_proto.h"
#include "devices/sio.h"
#include "devices/sio_state.h"

void mc_init(void) {}

u32 mc_get_state(void) { return 0; }

u32 mc_get_context_state(u32) { return 0; }

void mc_address_card(u32) {}

void mc_begin_command(void) {}

void mc_process_byte(u8) {
  g_sio.rx_data = 0xFF;
  g_sio.stat |= SIO_STAT_REPLY;
}

void mc_on_data_read(u8) {}

void mc_port_reset(u16) {}

void mc_end_exchange(int) {}

void card_handoff_on_data_write(u8, u16) {}

u32 card_handoff_push(u8, u8) { return 0; }

void card_handoff_on_card_irq(void) {}

void vyl_card_unstick_maybe(void) {}

int sio_card_protocol_active(void) { return 0; }

int sio_hold_present_for_card(void) { return 0; }

int sio_card_should_hold_imask_bit7(void) { return 0; }

void sio_card_handoff_on_imask(u32, u32) {}

void sio_vyl_card_unstick_pump(void) {}
