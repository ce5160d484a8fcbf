// Vulkan entry points. No Vulkan renderer exists in this build: the table is
// always absent, so a Vulkan request ends in the software renderer.
#pragma once

#include "gpu/renderer.h"

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

const RendererBackend *vk_backend_get(void);

// Writes the (empty) Vulkan timing list "[]" when size is at least 3 and
// returns its length; returns 0 and writes nothing otherwise.
int vk_perf_json(char *buf, size_t size);

#ifdef __cplusplus
}
#endif
