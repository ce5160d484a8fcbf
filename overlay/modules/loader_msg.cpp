#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"

#include <stdarg.h>
#include <stdio.h>

static char s_last_msg[256];

void loader_log(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(s_last_msg, sizeof s_last_msg, fmt, ap);
  va_end(ap);
}

const char *overlay_loader_last_msg(void) { return s_last_msg; }
