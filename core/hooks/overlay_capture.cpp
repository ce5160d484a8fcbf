// SEAM: overlay_capture replaces this file.
#include "core/hooks/overlay_capture.h"

void overlay_capture_before_dma(u32, u32) {}

void overlay_capture_on_dma(u32, u32, const void *) {}
