/*
 * Holds the source that presenters draw from, starting with an empty one and returning to it on a
 * null install, so g_gpu_osd is never null.
 */
#include "gpu/gpu_osd.h"

static int nothing_to_show(void) { return 0; }
static int no_image(u32 **pixels, int *width, int *height) {
  if (pixels) *pixels = nullptr;
  if (width) *width = 0;
  if (height) *height = 0;
  return 0;
}
static void nothing_done(void) {}

static const GpuOsdSource s_none = {nothing_to_show, no_image, no_image, nothing_done};

const GpuOsdSource *g_gpu_osd = &s_none;

extern "C" void gpu_osd_install(const GpuOsdSource *source) { g_gpu_osd = source ? source : &s_none; }
