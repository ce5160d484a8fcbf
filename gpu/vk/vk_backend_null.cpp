/*
 * Stands in for the Vulkan backend and presenter with functions that keep no state, ignore their
 * arguments and report failure where they return a status.
 */
#include "gpu/vk/vk.h"

#include <string.h>

extern "C" {

const RendererBackend *vk_backend_get(void) { return nullptr; }

int vk_renderer_init_context(void *) { return 0; }
void vk_renderer_shutdown(void) {}
int vk_renderer_present_vram(int, int, int, int) { return 0; }
int vk_renderer_present_wide(int, int, int, int) { return 0; }
void vk_renderer_present_cpu(const unsigned int *, int, int, int) {}
void vk_renderer_present_blank(void) {}
void vk_renderer_sync_cpu(void) {}
void vk_renderer_restage_vram_after_savestate(void) {}
void vk_renderer_set_present_mode(int) {}

int vk_perf_json(char *buf, size_t size) {
  if (!buf || size < 3) return 0;
  // The third byte is the terminator, which the returned length leaves out.
  memcpy(buf, "[]", 3);
  return 2;
}

} // extern "C"
