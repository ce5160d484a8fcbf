// Public header of gpu.
// What a presenter draws over the game: the front end's on-screen display,
// handed down at start-up. Until then (and after a null install) there is
// nothing to draw.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct GpuOsdSource {
  // 1 while the display must be composited on the next present.
  int (*needs_present)(void);
  // 32-bit pixels, blue, green, red, alpha in memory; any out-pointer may
  // be null. 0 when nothing shows.
  int (*image)(u32 **pixels, int *width, int *height);
  int (*volume_image)(u32 **pixels, int *width, int *height);
  // After every composited present.
  void (*present_done)(void);
} GpuOsdSource;

// Never null.
extern const GpuOsdSource *g_gpu_osd;
// Every entry must be set. The source must outlive its use.
void gpu_osd_install(const GpuOsdSource *source);

PSX_EXTERN_C_END
