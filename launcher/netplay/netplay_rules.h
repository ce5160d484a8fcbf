// Public header of launcher/netplay.
// Netplay decisions without state: status texts of the service's error
// codes, the input delay and prediction a match starts with, and the
// checks of the port and address fields.
#pragma once

#include <stddef.h>

// The status line for an error code of the service.
void np_error_status(const char *code, char *out, size_t size);
// The input delay (frames) for the highest peer latency in ms.
int np_auto_input_delay(int highest_ms, bool rollback, bool forced_relay);
// The rollback prediction window for a delay.
int np_auto_prediction(int delay);
// A port field: digits only, 1-65535.
bool np_port_text_ok(const char *text);
// Whether a lobby can be created with this advertised address and port.
bool np_create_allowed(const char *host_ip, const char *port, bool disc_ok);
// Whether Join Direct may be pressed.
bool np_join_direct_allowed(const char *ip, const char *port);
// "%d ms", or a dash when not measured.
void np_latency_text(int ms, char *out, size_t size);
// The seats a game of this many players gets: 2-8, 2 when unknown.
int np_seats_for_players(int players);
