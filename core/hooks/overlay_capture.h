// Overlay capture: keeps the code images that CD-ROM DMA brings into RAM.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

void overlay_capture_before_dma(u32 ram_offset, u32 length);
void overlay_capture_on_dma(u32 ram_offset, u32 length, const void *bytes);

PSX_EXTERN_C_END
