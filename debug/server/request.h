// Private to debug/server.
// One request line read: a JSON object naming a command, or a bare command word.
#pragma once

#include "core/types/types.h"

#include <string>

// Longest request line served, without its line feed.
constexpr size_t kDebugRequestMax = 8191;

struct DebugRequest {
  enum Kind { Json, BareWord, Malformed } kind = Malformed;
  std::string cmd;
  u32 id = 0;
};

DebugRequest debug_request_parse(const std::string &line);
