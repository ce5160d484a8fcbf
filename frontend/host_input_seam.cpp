// SEAM: host_input replaces this file.
#include "frontend/host_input.h"

void load_input_config(const char *) {}
void refresh_player_devices(void) {}
void close_controller(void) {}
void sample_pad_into_sio(int) {}
void apply_input_override_to_sio(u16) {}
