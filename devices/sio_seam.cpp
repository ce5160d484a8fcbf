// SEAM: sio replaces this file.
#include "devices/sio.h"

u32 sio_read(u32 P) {
  // An idle port: no reply byte, transmitter ready and finished.
  switch (P) {
  case 0x1F801040u: return 0xFF;
  case 0x1F801044u: return 0x0005;
  default: return 0;
  }
}

void sio_write(u32, u32) {}

void sio_advance(u32) {}

void sio_tick(int) {}

u32 sio_cycles_to_irq(u32) { return 0xFFFFFFFFu; }

u32 sio_get_seq(void) { return 0; }

int sio_card_protocol_active(void) { return 0; }

int sio_hold_present_for_card(void) { return 0; }

int sio_card_should_hold_imask_bit7(void) { return 0; }

void sio_card_handoff_on_imask(u32, u32) {}

void sio_vyl_card_unstick_pump(void) {}

void sio_netplay_canonicalize_session_pads(int) {}
