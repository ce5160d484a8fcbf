/*
 * Forwards the two DMA notifications, arguments unchanged, to the table in place. s_hooks starts
 * at the inert table and a null install restores it, so neither call tests the pointer.
 */
#include "core/hooks/overlay_capture/overlay_capture.h"

// Until the capture store attaches, DMA transfers keep nothing.
static void keep_nothing_before(u32, u32) {}
static void keep_nothing(u32, u32, const void *) {}

static const OverlayCaptureHooks s_inert = {
    .before_dma = keep_nothing_before,
    .on_dma = keep_nothing,
};

static const OverlayCaptureHooks *s_hooks = &s_inert;

// One pointer switches both entries together, so they always belong to the same table.
extern "C" void overlay_capture_hooks_install(const OverlayCaptureHooks *hooks) {
  s_hooks = hooks ? hooks : &s_inert;
}

void overlay_capture_before_dma(u32 ram_offset, u32 length) { s_hooks->before_dma(ram_offset, length); }

void overlay_capture_on_dma(u32 ram_offset, u32 length, const void *bytes) {
  s_hooks->on_dma(ram_offset, length, bytes);
}
