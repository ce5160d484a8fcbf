// The code-generation back end: the configured name, overridden by
// PSX_OVERLAY_BACKEND.
#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"

#include "platform/env/env.h"

#include <string.h>

static int s_active = OVERLAY_BACKEND_AUTO;

static int code_of(const char *name) {
  if (!name) return OVERLAY_BACKEND_AUTO;
  if (strcmp(name, "gcc") == 0) return OVERLAY_BACKEND_GCC;
  if (strcmp(name, "tcc") == 0) return OVERLAY_BACKEND_TCC;
  if (strcmp(name, "auto-no-gcc") == 0) return OVERLAY_BACKEND_AUTO_NO_GCC;
  return OVERLAY_BACKEND_AUTO;
}

int overlay_backend_resolve(const char *configured, int gcc_available) {
  const int automatic = gcc_available ? OVERLAY_BACKEND_GCC : OVERLAY_BACKEND_TCC;
  const char *env = psx_env_value("PSX_OVERLAY_BACKEND");
  int code = -1;
  if (env && strcmp(env, "gcc") == 0) code = OVERLAY_BACKEND_GCC;
  else if (env && (strcmp(env, "tcc") == 0 || strcmp(env, "auto-no-gcc") == 0)) code = OVERLAY_BACKEND_TCC;
  else if (env && strcmp(env, "auto") == 0) code = automatic;
  if (code < 0) {
    code = code_of(configured);
    if (code == OVERLAY_BACKEND_AUTO_NO_GCC) code = OVERLAY_BACKEND_TCC;
    else if (code == OVERLAY_BACKEND_AUTO) code = automatic;
  }
  return s_active = code;
}

const char *overlay_backend_name(int code) {
  switch (code) {
  case OVERLAY_BACKEND_GCC: return "gcc";
  case OVERLAY_BACKEND_TCC: return "tcc";
  case OVERLAY_BACKEND_AUTO_NO_GCC: return "auto-no-gcc";
  default: return "auto";
  }
}

int overlay_backend_active(void) { return s_active; }
