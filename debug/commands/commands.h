// Private to debug/commands.
// The debug server's command table and its start-up.
#pragma once

#include "debug/server/server.h"

// The rows in table order, closed by a null name.
const DebugCommand *debug_command_table(void);
// Registers the table and starts the server; returns the rows refused.
int debug_server_start(int port);
