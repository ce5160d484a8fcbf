// SIO0: the controller and memory-card serial port and its interrupt heuristics.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

u32 sio_read(u32 P);
void sio_write(u32 P, u32 v);

void sio_advance(u32 cycles);
void sio_tick(int n);
u32 sio_cycles_to_irq(u32 imask);
u32 sio_get_seq(void);

int sio_card_protocol_active(void);
int sio_hold_present_for_card(void);
int sio_card_should_hold_imask_bit7(void);
void sio_card_handoff_on_imask(u32 old_mask, u32 new_mask);
void sio_vyl_card_unstick_pump(void);

void sio_netplay_canonicalize_session_pads(int slots);

PSX_EXTERN_C_END
