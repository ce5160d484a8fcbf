#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace psx_test {

namespace {

constexpr char kCookieName[] = "MIT-MAGIC-COOKIE-1";
constexpr int kTries = 3;

void put16(std::string &out, size_t v) {
  out += static_cast<char>((v >> 8) & 0xFF);
  out += static_cast<char>(v & 0xFF);
}

void put_counted(std::string &out, const std::string &text) {
  put16(out, text.size());
  out += text;
}

// One entry for any host (FamilyWild) and the display `number` (empty: any),
// in the authority file format the server and libX11 read.
std::string authority_entry(const std::string &number, const XCookie &cookie) {
  std::string e;
  put16(e, 0xFFFF);
  put_counted(e, "");
  put_counted(e, number);
  put_counted(e, kCookieName);
  put_counted(e, std::string(reinterpret_cast<const char *>(cookie.data()), cookie.size()));
  return e;
}

bool random_cookie(XCookie *cookie) {
  const int fd = open("/dev/urandom", O_RDONLY);
  if (fd < 0) return false;
  const bool ok = read(fd, cookie->data(), cookie->size()) == static_cast<ssize_t>(cookie->size());
  close(fd);
  return ok;
}

int connect_unix(const std::string &path, bool abstract) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const size_t at = abstract ? 1 : 0;
  std::memcpy(addr.sun_path + at, path.data(), path.size());
  const socklen_t len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + at + path.size());
  if (connect(fd, reinterpret_cast<sockaddr *>(&addr), len) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

std::string padded(const std::string &bytes) {
  return bytes + std::string((4 - bytes.size() % 4) % 4, '\0');
}

// One connection set-up: 1 admitted, 0 not, -1 nothing listens.
int admits_once(const std::string &number, const XCookie *cookie) {
  const std::string path = "/tmp/.X11-unix/X" + number;
  int fd = connect_unix(path, true);
  if (fd < 0) fd = connect_unix(path, false);
  if (fd < 0) return -1;
  const std::string name = cookie ? kCookieName : "";
  const std::string data = cookie ? std::string(reinterpret_cast<const char *>(cookie->data()), cookie->size()) : "";
  // Little-endian set-up request, protocol 11.0.
  std::string rq = {'l', '\0', 11, 0, 0, 0};
  rq += static_cast<char>(name.size() & 0xFF), rq += '\0';
  rq += static_cast<char>(data.size() & 0xFF), rq += '\0';
  rq += std::string(2, '\0');
  rq += padded(name) + padded(data);
  // A server that refuses may close the connection instead of answering:
  // only a success reply admits.
  unsigned char status = 0;
  pollfd p{fd, POLLIN, 0};
  const bool admitted = send(fd, rq.data(), rq.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(rq.size()) &&
                        poll(&p, 1, 10000) > 0 && read(fd, &status, 1) == 1 && status == 1;
  close(fd);
  return admitted ? 1 : 0;
}

} // namespace

// A server now and then drops a set-up it would admit: a few tries.
int x_display_admits(const std::string &number, const XCookie *cookie) {
  int result = -1;
  for (int i = 0; i < kTries && result != 1; ++i) {
    result = admits_once(number, cookie);
    if (result != 1) usleep(20000);
  }
  return result;
}

VirtualDisplay::VirtualDisplay(int width, int height) {
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  for (int i = 0; i < kTries && name_.empty(); ++i)
    if (!start(screen)) stop();
}

VirtualDisplay::~VirtualDisplay() { stop(); }

bool VirtualDisplay::answers_on(const std::string &display) const {
  if (display.size() < 2 || display[0] != ':') return false;
  const std::string number = display.substr(1);
  return x_display_admits(number, &cookie_) == 1 && x_display_admits(number, nullptr) == 0;
}

bool VirtualDisplay::start(const std::string &screen) {
  const std::filesystem::path server_auth = dir_ / "server.auth", client_auth = dir_ / "client.auth";
  if (!random_cookie(&cookie_)) {
    error_ = "no random cookie";
    return false;
  }
  write_file(server_auth, authority_entry("", cookie_));
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = "pipe failed";
    return false;
  }
  const std::string fd = std::to_string(fds[1]);
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    // Xvfb picks a free display and writes its number to the pipe.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           "-auth", server_auth.c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    error_ = "fork failed";
    return false;
  }
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  // Xvfb writes the number and a newline once it accepts clients.
  while (poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    error_ = "Xvfb did not start";
    return false;
  }
  if (!answers_on(":" + number)) {
    error_ = "display :" + number + " is answered by another X server";
    return false;
  }
  write_file(client_auth, authority_entry(number, cookie_));
  name_ = ":" + number;
  error_.clear();
  display_ = std::make_unique<ScopedEnv>("DISPLAY", name_);
  authority_ = std::make_unique<ScopedEnv>("XAUTHORITY", client_auth.string());
  return true;
}

void VirtualDisplay::stop() {
  display_.reset();
  authority_.reset();
  name_.clear();
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  pid_ = -1;
}

} // namespace psx_test
