// Private to frontend.
// Host controllers: input.ini, the players' devices and pad sampling.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Reads input.ini beside the executable, writing the default file first
// when there is none.
void load_input_config(const char *argv0);
// Opens or reassigns the players' gamepads and tells the SIO which pads exist.
void refresh_player_devices(void);
void close_controller(void);
// Builds both players' pad words and sticks and hands them to the SIO.
void sample_pad_into_sio(int reason);
void apply_input_override_to_sio(u16 word);

PSX_EXTERN_C_END
