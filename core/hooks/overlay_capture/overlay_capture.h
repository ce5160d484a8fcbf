// Overlay capture: keeps the code images that CD-ROM DMA brings into RAM.
// The DMA calls the entry points below; they go to the table the capture
// installs at start-up (overlay_capture_attach), and until then to inert
// ones that keep nothing.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

void overlay_capture_before_dma(u32 ram_offset, u32 length);
void overlay_capture_on_dma(u32 ram_offset, u32 length, const void *bytes);

typedef struct OverlayCaptureHooks {
  void (*before_dma)(u32 ram_offset, u32 length);
  void (*on_dma)(u32 ram_offset, u32 length, const void *bytes);
} OverlayCaptureHooks;

// Every entry must be set; null puts the inert table back. The table must
// outlive its use.
void overlay_capture_hooks_install(const OverlayCaptureHooks *hooks);

PSX_EXTERN_C_END
