// Private to launcher/netplay.
// Local UDP ports for netplay and the "host:port" endpoint texts. The port
// test only binds an IPv4 UDP socket to the wildcard address and closes it;
// nothing is sent.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// 1 when a UDP socket could bind the port (1-65535) now, else 0.
int launcher_udp_port_available(int port);
// The first free port of start, start + 1, ... (at most count, never past
// 65535; count <= 0 means 32, a start out of range means 7777); -1 if none.
int launcher_udp_find_free_port(int start, int count);
// Writes "0.0.0.0:<port>" for the first free port of 7778-7809; -1 when
// none is free or the text does not fit.
int launcher_udp_prepare_guest_bind(char *out, size_t size);
// The port after the last ':' (1-65535), else 7777.
int launcher_endpoint_port(const char *text);
// Rewrites text as "<host>:<port>", the host being what stood before the
// last ':' (the wildcard address when empty); -1 when it cannot.
int launcher_endpoint_set_port(char *text, size_t size, int port);

#ifdef __cplusplus
}
#endif
