// A virtual X display of a chosen size, for tests of how windows fit the
// screen they open on. It runs its own Xvfb and points DISPLAY at it for
// its lifetime.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "tests/support/test_env.h"

namespace psx_test {

class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay &) = delete;
  VirtualDisplay &operator=(const VirtualDisplay &) = delete;

  // False when Xvfb is missing or did not come up; the reason is in error().
  bool ok() const { return !name_.empty(); }
  const std::string &error() const { return error_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string error_;
  std::unique_ptr<ScopedEnv> display_;
};

} // namespace psx_test
