// Private to debug/server.
// The reply of the running command, written on the emulation thread and
// handed to the IO thread once the command is done.
#pragma once

#include <string>

// Largest reply kept; pieces that would pass it are dropped.
constexpr size_t kDebugReplyCeiling = 0x4000000;

void debug_reply_begin();
void debug_reply_end();
bool debug_reply_in_command();
// The IO thread takes the finished text (leaves the buffer empty).
std::string debug_reply_take();
