// Vulkan entry points. No Vulkan renderer exists in this build: the table is
// always absent, so it fills no slot and a Vulkan request ends in the
// software renderer.
#pragma once

#include "gpu/renderer.h"

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

const RendererBackend *vk_backend_get(void);

// The presenter: never started (0), so the front end stays on OpenGL or the
// software path; everything else does nothing.
int vk_renderer_init_context(void *window);
void vk_renderer_shutdown(void);
int vk_renderer_present_vram(int x, int y, int w, int h);
int vk_renderer_present_wide(int base, int y, int h, int flag);
void vk_renderer_present_cpu(const unsigned int *pixels, int w, int h, int flag);
void vk_renderer_present_blank(void);
void vk_renderer_sync_cpu(void);
void vk_renderer_restage_vram_after_savestate(void);
void vk_renderer_set_present_mode(int mode);

// Writes the (empty) Vulkan timing list "[]" when size is at least 3 and
// returns its length; returns 0 and writes nothing otherwise.
int vk_perf_json(char *buf, size_t size);

#ifdef __cplusplus
}
#endif
