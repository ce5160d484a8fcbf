// Helpers of the debug tests: a command run without the socket, and a real
// loopback client for the started server.
#pragma once

#include "debug/server/debug_server.h"

#include <nlohmann/json.hpp>

#include <string>

namespace psx_test {

// Runs one handler as the server would and returns its reply text.
std::string run_command(DebugHandler handler, u32 id, const std::string &request);
// The reply parsed; fails the test when it is not JSON.
nlohmann::json parse_reply(const std::string &text);

// A free loopback port (probed, then released).
int free_loopback_port();
// Connects, sends the bytes, reads until the server closes.
std::string exchange(int port, const std::string &bytes);
int connect_loopback(int port);

} // namespace psx_test
