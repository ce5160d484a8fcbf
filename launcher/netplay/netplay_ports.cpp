/*
 * Finds local UDP ports that can be bound and reads or rewrites the port in "host:port" texts.
 * Both port searches rest on one bind test, whose socket is closed again, so a result holds for
 * that moment and reserves nothing. The caller must still expect the later real bind to fail.
 */
#include "launcher/netplay/netplay.h"
#include "launcher/netplay/netplay_ports.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kDefaultPort = 7777;
constexpr int kGuestFirst = 7778, kGuestLast = 7809;
constexpr const char *kWildcard = "0.0.0.0";

bool port_in_range(int port) { return port >= 1 && port <= 65535; }

} // namespace

int launcher_udp_port_available(int port) {
  if (!port_in_range(port)) return 0;
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_ANY);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  const int ok = ::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0;
  ::close(fd);
  return ok;
}

int launcher_udp_find_free_port(int start, int count) {
  if (count <= 0) count = 32;
  if (!port_in_range(start)) start = kDefaultPort;
  // The second condition ends the search at the last valid port: from 65530 with a count of 32,
  // six ports are tried.
  for (int i = 0; i < count && start + i <= 65535; ++i)
    if (launcher_udp_port_available(start + i)) return start + i;
  return -1;
}

int launcher_udp_prepare_guest_bind(char *out, size_t size) {
  int port = -1;
  for (int p = kGuestFirst; p <= kGuestLast && port < 0; ++p)
    if (launcher_udp_port_available(p)) port = p;
  if (port < 0 || !out || size < 16) return -1;
  const int n = std::snprintf(out, size, "%s:%d", kWildcard, port);
  return n < 0 || size_t(n) >= size ? -1 : 0;
}

int launcher_endpoint_port(const char *text) {
  if (!text || !text[0]) return kDefaultPort;
  const char *colon = std::strrchr(text, ':');
  if (!colon || !colon[1]) return kDefaultPort;
  // Parsing stops at the first character that is not a digit, so ":80x" gives 80, while ":x" gives
  // 0 and thus the default.
  const long v = std::strtol(colon + 1, nullptr, 10);
  return v >= 1 && v <= 65535 ? int(v) : kDefaultPort;
}

int launcher_endpoint_set_port(char *text, size_t size, int port) {
  if (!text || size < 4 || !port_in_range(port)) return -1;
  char host[64];
  const char *colon = std::strrchr(text, ':');
  const size_t len = colon ? size_t(colon - text) : std::strlen(text);
  std::snprintf(host, sizeof host, "%.*s", int(len < 63 ? len : 63), text);
  if (!host[0]) std::snprintf(host, sizeof host, "%s", kWildcard);
  char out[96];
  const int n = std::snprintf(out, sizeof out, "%s:%d", host, port);
  if (n < 0 || size_t(n) >= size) return -1;
  std::memcpy(text, out, size_t(n) + 1);
  return 0;
}
