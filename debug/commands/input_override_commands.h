// Private to debug/commands.
// Pad 1 driven by a test client: a held or timed button word, stick values
// and a scripted route, and what the SIO sees on both pad slots. Nothing in
// this program reads the override yet, so it does not reach the pads.
#pragma once

#include "core/types/types.h"

void handle_set_input(u32 id, const char *request);
void handle_press(u32 id, const char *request);
void handle_pad_status(u32 id, const char *request);
void handle_clear_input(u32 id, const char *request);
void handle_input_route_clear(u32 id, const char *request);
void handle_input_route_append(u32 id, const char *request);
void handle_input_route_start(u32 id, const char *request);
void handle_input_route_stop(u32 id, const char *request);
void handle_input_route_status(u32 id, const char *request);
