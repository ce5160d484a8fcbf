// Helpers of the debug tests: a command run without the socket, and a real
// loopback client for the started server.
#pragma once

#include "debug/server/server.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <string>
#include <thread>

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

// The whole command table served on a free loopback port, polled by a
// thread standing in for the emulation thread.
class LiveServer {
public:
  LiveServer();
  ~LiveServer();
  // One request line over a real connection, the reply parsed.
  nlohmann::json ask(const std::string &line) const;
  int port() const { return port_; }

private:
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread poller_;
};

} // namespace psx_test
