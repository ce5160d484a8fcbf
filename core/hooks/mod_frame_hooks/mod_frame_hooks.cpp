#include "core/hooks/mod_frame_hooks/mod_frame_hooks.h"

#include <vector>

static std::vector<void (*)(void)> &frame_hooks() {
  static std::vector<void (*)(void)> s_hooks;
  return s_hooks;
}

void mod_register_frame_hook(void (*hook)(void)) {
  if (hook) frame_hooks().push_back(hook);
}

void mod_frame_hooks_run(void) {
  // By index: a hook may register another, which then runs this turn too.
  auto &hooks = frame_hooks();
  for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}
