// Private to devices/sio.
// The pad records and the exchange state shared by the pad protocol, the
// front-end API and the port.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct PadRecord {
  u16 buttons;
  u8 stick[4]; // left X, left Y, right X, right Y
  u8 analog;
  s8 type_req; // -1: no request
  u8 in_config;
  u8 mode_locked;
  u8 supports_config;
  u8 rumble_small;
  u8 rumble_large;
  // Per poll parameter: 0x00 small motor, 0x01 large motor, else none.
  u8 rumble_map[6];
} PadRecord;

typedef struct PadExchange {
  u32 state; // 0 address, 1 command, 2 reply
  s32 active_logical;
  u8 current_cmd;
  u8 response[8];
  u8 response_len;
  u8 response_idx;
} PadExchange;

typedef struct PadSide {
  u8 connected; // bit p: pad p plugged in
  PadRecord pads[2];
  PadExchange x;
} PadSide;

extern PadSide g_pad;
extern u32 g_pad_legacy_cfg;
extern u32 sio_multitap_analog_hack;

// Unplugged, digital, idle; the legacy and multitap flags are kept.
void pad_init(void);
// Exchange back to idle (state, length, index, command).
void pad_reset_exchange(void);

PSX_EXTERN_C_END
