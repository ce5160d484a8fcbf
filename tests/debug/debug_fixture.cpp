/*
 * Gives the debug tests two ways to reach a command. run_command calls a handler directly and
 * collects its reply from the reply buffer, while LiveServer starts the server on a probed port
 * and polls it from its own thread. LiveServer::ask goes through exchange, which opens a new
 * connection for each request, and parses what comes back.
 */
#include "tests/debug/debug_fixture.h"

#include "core/diag/diag.h"
#include "core/diag/debug_server.h"
#include "debug/commands/commands.h"

#include <chrono>

#include "debug/server/reply_buffer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace psx_test {

std::string run_command(DebugHandler handler, u32 id, const std::string &request) {
  // Handlers return nothing; their output gathers in the reply buffer between begin and end, and
  // take is called once the reply is closed.
  debug_reply_begin();
  handler(id, request.c_str());
  debug_reply_end();
  return debug_reply_take();
}

nlohmann::json parse_reply(const std::string &text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  EXPECT_FALSE(j.is_discarded()) << text.substr(0, 300);
  return j;
}

static sockaddr_in loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons((uint16_t)port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

int free_loopback_port() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system choose a free port; getsockname then tells which one it was.
  sockaddr_in a = loopback(0);
  bind(fd, (sockaddr *)&a, sizeof a);
  socklen_t len = sizeof a;
  getsockname(fd, (sockaddr *)&a, &len);
  close(fd);
  return ntohs(a.sin_port);
}

int connect_loopback(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = loopback(port);
  if (connect(fd, (sockaddr *)&a, sizeof a) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

std::string exchange(int port, const std::string &bytes) {
  const int fd = connect_loopback(port);
  if (fd < 0) return "no connection";
  // MSG_NOSIGNAL turns a connection closed by the peer into an error return instead of a SIGPIPE
  // that would end the test program.
  send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  std::string out;
  char buf[65536];
  // The loop ends when the peer closes or recv fails, so it relies on the server closing the
  // connection after its reply.
  for (ssize_t n; (n = recv(fd, buf, sizeof buf, 0)) > 0;) out.append(buf, (size_t)n);
  close(fd);
  return out;
}

LiveServer::LiveServer() : port_(free_loopback_port()) {
  // The server is started before the thread exists, so the first poll already finds it running.
  debug_server_start(port_);
  poller_ = std::thread([this] {
    while (!stop_) {
      debug_server_poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
}

LiveServer::~LiveServer() {
  // The order matters: the thread is told to stop and joined first, so no poll can overlap the
  // shutdown.
  stop_ = true;
  poller_.join();
  debug_server_shutdown();
}

// The newline ends the request line.
nlohmann::json LiveServer::ask(const std::string &line) const { return parse_reply(psx_test::exchange(port_, line + "\n")); }

} // namespace psx_test
