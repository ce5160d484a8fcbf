// Public header of devices/sio.
// The two controllers on SIO0: their protocol and what the front end feeds
// them (buttons, sticks, mode requests) and reads back (rumble).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// One byte of a pad exchange: the reply goes to the port's data register,
// status bits 0-2 are set, bit 7 too when the pad acknowledges.
void pad_process_byte(u8 byte);

void sio_set_pad_connected(int port, int connected);
void sio_connect_pad(int port);
int sio_get_pad_connected(int port);
// Button words are active low (0xFFFF: nothing pressed).
void sio_set_pad_state_slot(int port, u16 buttons);
void sio_set_pad_state(u16 buttons);
u16 sio_get_pad_buttons(void);
s16 sio_get_pad_buttons_slot(int port);
void sio_set_pad_sticks(int port, u8 lx, u8 ly, u8 rx, u8 ry);
// Left X, left Y, right X, right Y.
void sio_get_pad_sticks(int port, u8 out[4]);
void sio_set_pad_analog(int port, int analog, u8 lx, u8 ly, u8 rx, u8 ry);
// Applied at the start of the next exchange, unless the pad is in
// configuration mode or the guest locked its mode.
void sio_request_pad_type(int port, int analog);
int sio_get_pad_analog(int port);
void sio_set_pad_config_capable(int port, int capable);
// Either pointer may be null; returns the small motor's value.
u8 sio_get_pad_rumble(int port, u8 *small_motor, u8 *large_motor);
void sio_set_legacy_cfg(int on);
int sio_get_legacy_cfg(void);
int sio_set_multitap_analog(int on);
int sio_get_multitap_analog(void);
void sio_set_multitap(int x);
void sio_set_multitap_port(int x);
int sio_get_multitap(void);
int sio_get_multitap_port(void);
int sio_pad_on_multitap(int player);

PSX_EXTERN_C_END
