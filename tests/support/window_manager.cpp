#include "tests/support/window_manager.h"

#include "tests/support/virtual_display.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace psx_test {

WindowManager::WindowManager() {
  // Openbox runs its start-up command once it manages the screen; a window
  // mapped before then would wait for it.
  const std::string ready = (dir_ / "ready").string();
  const std::string startup = "touch " + ready;
  pid_ = fork();
  if (pid_ == 0) {
    execlp("openbox", "openbox", "--sm-disable", "--startup", startup.c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  if (pid_ < 0) {
    error_ = "fork failed";
    return;
  }
  for (int waited = 0; waited < 10000 && !ok_; waited += 10) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      error_ = "openbox is not installed or did not start";
      return;
    }
    std::error_code ec;
    ok_ = std::filesystem::exists(ready, ec);
    if (!ok_) usleep(10000);
  }
  if (!ok_) error_ = "openbox did not come up";
}

WindowManager::~WindowManager() { stop_process(pid_); }

} // namespace psx_test
