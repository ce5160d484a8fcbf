// The debug server: a loopback TCP port taking one JSON request line per
// connection; every command runs on the emulation thread inside
// debug_server_poll and answers through the reply buffer.
#pragma once

#include "core/types/types.h"

#include <stddef.h>

PSX_EXTERN_C_BEGIN

// A handler gets the request's id and its whole line.
typedef void (*DebugHandler)(u32 id, const char *request);

typedef struct DebugCommand {
  const char *name;
  DebugHandler handler;
} DebugCommand;

// Adds rows (closed by a null name) to the command table before the server
// starts; a name already there is refused. Returns the rows refused.
int debug_server_register(const DebugCommand *rows);
DebugHandler debug_server_find(const char *name);

// Starts the listener on 127.0.0.1 (port 4370 unless positive) and the IO thread.
void debug_server_init(int port);
// Stops both; safe when the server never started.
void debug_server_shutdown(void);
void debug_server_get_status(int *listening, int *port, int *last_error);
int debug_server_is_connected(void);
long long debug_server_get_tcp_stall_ms(void);
int debug_server_get_tcp_drops(void);

// Reply text of the running command; each append adds a line feed.
// Ignored unless a command is running.
void debug_server_send_line(const char *text);
void debug_server_send_fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Sends the whole buffer with MSG_NOSIGNAL, giving up after 15 s; returns the milliseconds spent.
long long send_all_blocking(int socket, const char *data, size_t length);

PSX_EXTERN_C_END
