// The command table: rows in registration order, names unique.
#include "debug/server/server.h"

#include <string.h>

#include <vector>

static std::vector<DebugCommand> s_commands;

extern "C" int debug_server_register(const DebugCommand *rows) {
  int refused = 0;
  for (const DebugCommand *row = rows; row && row->name; ++row) {
    // The lookup also sees rows added earlier in this call, so the first of two equal names wins
    // and the second counts as refused. A row with a null name ends the table.
    if (!row->handler || debug_server_find(row->name)) {
      ++refused;
      continue;
    }
    s_commands.push_back(*row);
  }
  return refused;
}

extern "C" DebugHandler debug_server_find(const char *name) {
  for (const DebugCommand &c : s_commands)
    if (name && strcmp(c.name, name) == 0) return c.handler;
  return nullptr;
}
