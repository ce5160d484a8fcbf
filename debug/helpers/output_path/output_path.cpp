#include "debug/helpers/output_path/output_path.h"

#include "platform/paths/paths.h"

size_t debug_output_path(const char *name, char *out, size_t cap) {
  if (!name || !plat_is_bare_file_name(name)) {
    if (out && cap) out[0] = '\0';
    return 0;
  }
  return plat_diag_path(name, out, cap);
}
