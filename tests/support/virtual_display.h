// A virtual X display of a chosen size, for tests of how windows fit the
// screen they open on. It runs its own Xvfb, which admits only clients that
// hold this display's own cookie, and points DISPLAY and XAUTHORITY at it
// for its lifetime. The display it reached is checked to be that Xvfb (our
// cookie admitted, a client without it refused), and another is started
// when it is not, so a foreign X server on the machine cannot answer.
#pragma once

#include <sys/types.h>

#include <array>
#include <memory>
#include <string>

#include "tests/support/test_env.h"

namespace psx_test {

using XCookie = std::array<unsigned char, 16>;

// The connection set-up an X client makes on ":number", the way libX11
// reaches it (the abstract socket first, then the file): 1 admitted, 0
// refused, -1 no server listens. Without a cookie the client offers none.
int x_display_admits(const std::string &number, const XCookie *cookie);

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
  // True when the server on `display` (":number") is this one's Xvfb.
  bool answers_on(const std::string &display) const;

 private:
  bool start(const std::string &screen);
  void stop();

  pid_t pid_ = -1;
  std::string name_;
  std::string error_;
  XCookie cookie_{};
  TempDir dir_;
  std::unique_ptr<ScopedEnv> display_, authority_;
};

} // namespace psx_test
