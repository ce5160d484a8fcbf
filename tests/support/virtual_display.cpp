#include "tests/support/virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace psx_test {

namespace {

constexpr int kTries = 3;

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

// Reads exactly n bytes, waiting at most 10 s for each piece.
bool read_all(int fd, unsigned char *out, size_t n) {
  for (size_t got = 0; got < n;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0) return false;
    const ssize_t r = read(fd, out + got, n - got);
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

unsigned le16(const unsigned char *p) { return p[0] | unsigned(p[1]) << 8; }

bool screen_size_once(const std::string &number, int *width, int *height) {
  const std::string path = "/tmp/.X11-unix/X" + number;
  int fd = connect_unix(path, true);
  if (fd < 0) fd = connect_unix(path, false);
  if (fd < 0) return false;
  // Little-endian set-up request, protocol 11.0, no authorisation.
  const unsigned char rq[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  unsigned char head[8];
  bool ok = send(fd, rq, sizeof rq, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof rq) &&
            read_all(fd, head, sizeof head) && head[0] == 1;
  std::vector<unsigned char> body(ok ? size_t(le16(head + 6)) * 4 : 0);
  ok = ok && read_all(fd, body.data(), body.size());
  close(fd);
  // The fixed part, the vendor text (padded to 4) and the pixmap formats
  // (8 bytes each) come before the first screen, whose size is at 20.
  if (!ok || body.size() < 32) return false;
  const size_t vendor = (le16(body.data() + 16) + 3u) & ~3u;
  const size_t screen = 32 + vendor + size_t(body[21]) * 8;
  if (body[20] == 0 || screen + 24 > body.size()) return false;
  *width = int(le16(body.data() + screen + 20));
  *height = int(le16(body.data() + screen + 22));
  return true;
}

// A display number no server uses: random, above the low ones that servers
// picking the lowest free number take, and held by a lock file of ours from
// before our server starts (two servers starting on one number at once
// would leave its socket to the second).
bool claim_display(std::string *number, std::string *lock) {
  std::random_device random;
  for (int i = 0; i < 100; ++i) {
    const std::string n = std::to_string(1000 + random() % 29000);
    std::error_code ec;
    if (std::filesystem::exists("/tmp/.X11-unix/X" + n, ec)) continue;
    const std::string path = "/tmp/.X" + n + "-lock";
    const int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0444);
    if (fd < 0) continue;
    char text[16];
    const int len = std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(getpid()));
    const bool written = write(fd, text, static_cast<size_t>(len)) == len;
    close(fd);
    if (!written) {
      unlink(path.c_str());
      continue;
    }
    *number = n;
    *lock = path;
    return true;
  }
  return false;
}

} // namespace

// A server resetting after its last client drops a connection meanwhile: a
// few tries.
bool x_screen_size(const std::string &number, int *width, int *height) {
  for (int i = 0; i < kTries; ++i) {
    if (screen_size_once(number, width, height)) return true;
    usleep(20000);
  }
  return false;
}

VirtualDisplay::VirtualDisplay(int width, int height) : width_(width), height_(height) {
  for (int i = 0; i < kTries && name_.empty(); ++i)
    if (!start()) stop();
}

VirtualDisplay::~VirtualDisplay() { stop(); }

bool VirtualDisplay::answers_on(const std::string &display) const {
  int w = 0, h = 0;
  return display.size() > 1 && display[0] == ':' && x_screen_size(display.substr(1), &w, &h) && w == width_ &&
         h == height_;
}

bool VirtualDisplay::start() {
  std::string number;
  if (!claim_display(&number, &lock_)) {
    error_ = "no free display number";
    return false;
  }
  const std::string display = ":" + number;
  const std::string screen = std::to_string(width_) + "x" + std::to_string(height_) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    // -noreset: a server resets when its last client leaves, and drops
    // whoever connects meanwhile, so a test's next window would miss it.
    execlp("Xvfb", "Xvfb", display.c_str(), "-nolock", "-noreset", "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", static_cast<char *>(nullptr));
    _exit(127);
  }
  bool up = false;
  for (int waited = 0; pid_ > 0 && waited < 20000 && !up; waited += 80) {
    int status = 0, w = 0, h = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) pid_ = -1;
    else up = x_screen_size(number, &w, &h);
  }
  if (!up) {
    error_ = "Xvfb did not start";
    return false;
  }
  if (!answers_on(display)) {
    error_ = "display " + display + " shows another server's screen";
    return false;
  }
  name_ = display;
  error_.clear();
  display_ = std::make_unique<ScopedEnv>("DISPLAY", name_);
  return true;
}

pid_t start_open_xvfb(const std::string &screen, std::string *number) {
  number->clear();
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const std::string fd = std::to_string(fds[1]);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // Xvfb picks the lowest free display and writes its number to the pipe.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           static_cast<char *>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  // Xvfb writes the number and a newline once it accepts clients.
  while (pid > 0 && poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') *number += c;
  close(fds[0]);
  return pid;
}

void stop_process(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

void VirtualDisplay::stop() {
  display_.reset();
  name_.clear();
  stop_process(pid_);
  pid_ = -1;
  if (!lock_.empty()) unlink(lock_.c_str());
  lock_.clear();
}

} // namespace psx_test
