// The failure detail of the CHD reader.
#include "disc/image/chd/chd.h"
#include "disc/image/chd/chd_internal.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Per thread: each reader belongs to one thread, so its failures do too.
thread_local char s_last_error[256] = "";

}  // namespace

extern "C" {

chd_error chd_fail(chd_error err, const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(s_last_error, sizeof s_last_error, fmt, ap);
  va_end(ap);
  return err;
}

const char *chd_last_error(void) { return s_last_error; }

}  // extern "C"
