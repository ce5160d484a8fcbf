// The inert devices: what the interrupt side sees before the machine wiring
// installs the machine's.
#include "core/irq/irq.h"

static u32 no_irq(u32) { return 0xFFFFFFFFu; }
static int idle(void) { return 0; }
static void nothing(void) {}

static const PsxIrqDevices s_inert = {
    .cdrom_cycles_to_irq = no_irq,
    .dma_cycles_to_irq = no_irq,
    .dma_cycles_to_deliverable_irq = no_irq,
    .sio_cycles_to_irq = no_irq,
    .cdrom_load_in_progress = idle,
    .dma_cdrom_transfer_active = idle,
    .gpu_vblank_tick = nothing,
    .gpu_vblank_flush_present = nothing,
    .gpu_vblank_clear_deferred_present = nothing,
};

const PsxIrqDevices *g_irq_devices = &s_inert;

extern "C" void interrupts_devices_install(const PsxIrqDevices *devices) {
  g_irq_devices = devices ? devices : &s_inert;
}
