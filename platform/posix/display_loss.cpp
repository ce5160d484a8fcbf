// The X client library ends the process when its connection fails, unless
// an exit handler of the display's returns instead (libX11 1.7 and later).
// The library is the one the window layer has loaded; the program does not
// link it, so it is looked up only among the libraries already there.
#include "platform/display_loss/display_loss.h"

#include <dlfcn.h>

#include <atomic>

namespace {

using IoErrorHandler = int (*)(void *display);
using IoErrorExitHandler = void (*)(void *display, void *data);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);
using SetIoErrorExitHandler = void (*)(void *display, IoErrorExitHandler handler, void *data);

std::atomic<void (*)(void)> s_lost{nullptr};

int on_io_error(void *) {
  if (void (*const lost)(void) = s_lost.load()) lost();
  return 0;
}

// Returning is the point: the library then marks the connection dead and
// its calls fail from then on instead of ending the process.
void on_io_error_exit(void *, void *) {}

} // namespace

extern "C" int plat_display_loss_watch(void *display, void (*lost)(void)) {
  if (!display || !lost) return -1;
  void *x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return -1;
  const auto set_handler = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
  const auto set_exit = reinterpret_cast<SetIoErrorExitHandler>(dlsym(x11, "XSetIOErrorExitHandler"));
  if (!set_handler || !set_exit) {
    dlclose(x11);
    return -1;
  }
  // The handle stays open: the handlers live in the library's state.
  s_lost.store(lost);
  set_exit(display, on_io_error_exit, nullptr);
  set_handler(on_io_error);
  return 0;
}
