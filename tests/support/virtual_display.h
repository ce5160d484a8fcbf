// A virtual X display of a chosen size, for tests of how windows fit the
// screen they open on. It runs its own Xvfb on a display number it holds
// (random, locked before the server starts, away from the low numbers other
// servers take) and points DISPLAY at it for its lifetime. The screen that
// display shows is checked to be the one asked for, and another server is
// started when it is not, so a foreign X server cannot stand in for it.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "tests/support/test_env.h"

namespace psx_test {

// The size of the first screen of the X server on ":number", read from its
// connection set-up the way a client reaches it (the abstract socket first,
// then the file); false when no server admits the connection.
bool x_screen_size(const std::string &number, int *width, int *height);

// An Xvfb as other programs start one: on the lowest free display; its
// display number, once it accepts clients, in *number (empty when it did
// not start).
pid_t start_open_xvfb(const std::string &screen, std::string *number);
// SIGTERM and the wait; nothing for pid <= 0.
void stop_process(pid_t pid);

class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay &) = delete;
  VirtualDisplay &operator=(const VirtualDisplay &) = delete;

  // False when Xvfb is missing or did not come up; the reason is in error().
  bool ok() const { return !name_.empty(); }
  const std::string &error() const { return error_; }
  // ":number", empty when not ok().
  const std::string &name() const { return name_; }
  // True when the server on `display` (":number") shows this one's screen.
  bool answers_on(const std::string &display) const;

 private:
  bool start();
  void stop();

  int width_, height_;
  pid_t pid_ = -1;
  std::string name_, lock_;
  std::string error_;
  std::unique_ptr<ScopedEnv> display_;
};

} // namespace psx_test
