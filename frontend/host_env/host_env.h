// The front end's environment switches, each read once on first use and
// cached for the process. The parse rules differ per switch, so the cache
// keeps the raw text and the callers parse it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef enum HostEnvSwitch {
  HOST_ENV_HEADLESS,
  HOST_ENV_NO_LAUNCHER,
  HOST_ENV_IDLE_SKIP,
  HOST_ENV_GL_FORCE_CPU_PRESENT,
  HOST_ENV_OVERLAY_REGION_FLOOR,
  HOST_ENV_LOW_LATENCY_INPUT,
  HOST_ENV_VSYNC,
  HOST_ENV_SMOOTH_60FPS,
  HOST_ENV_FRAME_INTERPOLATION,
  HOST_ENV_FRAME_INTERPOLATION_FPS,
  HOST_ENV_COUNT
} HostEnvSwitch;

// The variable's text as first read: null when unset, "" when set but empty.
const char *host_env(HostEnvSwitch which);

// Set, not empty and not beginning with '0'.
int host_env_on(HostEnvSwitch which);

// Forgets every cached value. Only tests call it.
void host_env_reset_for_tests(void);

PSX_EXTERN_C_END
