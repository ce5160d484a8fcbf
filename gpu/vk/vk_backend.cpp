/*
 * Answers backend requests with a null table and timing requests with an empty list.
 */
#include "gpu/vk/vk_backend.h"

#include <string.h>

extern "C" {

const RendererBackend *vk_backend_get(void) { return nullptr; }

int vk_perf_json(char *buf, size_t size) {
  if (!buf || size < 3) return 0;
  memcpy(buf, "[]", 3);
  return 2;
}

} // extern "C"
