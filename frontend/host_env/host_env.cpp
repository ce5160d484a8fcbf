/*
 * Looks up environment switches on first request and answers later requests from a table indexed
 * by the enum, so changes to the environment after that go unseen until a reset.
 */
#include "frontend/host_env/host_env.h"

#include "platform/env/env.h"

#include <string>

// The order must match HostEnvSwitch, whose values index this table.
static const char *const s_env_names[HOST_ENV_COUNT] = {
    "PSX_HEADLESS",
    "PSX_NO_LAUNCHER",
    "PSX_IDLE_SKIP",
    "PSX_GL_FORCE_CPU_PRESENT",
    "PSX_OVERLAY_REGION_FLOOR",
    "PSX_LOW_LATENCY_INPUT",
    "PSX_VSYNC",
    "PSX_SMOOTH_60FPS",
    "PSX_FRAME_INTERPOLATION",
    "PSX_FRAME_INTERPOLATION_FPS",
};

struct HostEnvEntry {
  bool read = false;
  bool set = false;
  std::string text;
};

static HostEnvEntry s_env[HOST_ENV_COUNT];

const char *host_env(HostEnvSwitch which) {
  // The cast turns a negative value into a large one, so one comparison rejects both ends.
  if ((unsigned)which >= HOST_ENV_COUNT) return nullptr;
  HostEnvEntry &e = s_env[which];
  if (!e.read) {
    const char *v = psx_env_text(s_env_names[which]);
    e.set = v != nullptr;
    e.text = v ? v : "";
    e.read = true;
  }
  return e.set ? e.text.c_str() : nullptr;
}

int host_env_on(HostEnvSwitch which) {
  const char *v = host_env(which);
  return v && v[0] && v[0] != '0';
}

void host_env_reset_for_tests(void) {
  for (HostEnvEntry &e : s_env) e = HostEnvEntry{};
}
