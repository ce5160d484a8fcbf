// A window manager (openbox) on the current display for the tests of how a
// window and its frame fit the screen; it stops with the object.
#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/test_env.h"

namespace psx_test {

class WindowManager {
 public:
  WindowManager();
  ~WindowManager();
  WindowManager(const WindowManager &) = delete;
  WindowManager &operator=(const WindowManager &) = delete;

  // True once it manages the screen; the reason is in error() when not.
  bool ok() const { return ok_; }
  const std::string &error() const { return error_; }

 private:
  TempDir dir_;
  pid_t pid_ = -1;
  bool ok_ = false;
  std::string error_;
};

} // namespace psx_test
