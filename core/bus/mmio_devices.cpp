/*
 * Keeps the one pointer through which the port decode reaches its devices. It starts at a table of
 * stubs that return 0 or do nothing, so a port access made before any install still has a function
 * to call.
 */
#include "core/bus/bus.h"
#include "core/bus/mmio_devices.h"

static u32 reads_zero(u32) { return 0; }
static void ignores(u32, u32) {}
static void ignores_masked(u32, u32, u32) {}
static void no_tick(int) {}
static int no_hold(void) { return 0; }
static void no_handoff(u32, u32) {}
static u32 gpu_reads_zero(void) { return 0; }
static void ignores_word(u32) {}

// Every member needs an entry: one left out would be null, and the decode calls through the table
// without testing.
static const MmioDevices s_inert_devices = {
    .sio_read = reads_zero,
    .sio_write = ignores,
    .sio_tick = no_tick,
    .sio_card_should_hold_imask_bit7 = no_hold,
    .sio_card_handoff_on_imask = no_handoff,
    .dma_read = reads_zero,
    .dma_write = ignores,
    .dma_write_masked = ignores_masked,
    .cdrom_read = reads_zero,
    .cdrom_write = ignores,
    .mdec_read = reads_zero,
    .mdec_write = ignores,
    .spu_read = reads_zero,
    .spu_write = ignores,
    .gpu_read_gpuread = gpu_reads_zero,
    .gpu_read_gpustat = gpu_reads_zero,
    .gpu_write_gp0 = ignores_word,
    .gpu_write_gp1 = ignores_word,
    .gpu_set_gp0_source = ignores_word,
    .debug_port_write = ignores_word,
    .debug_stop_write = ignores_word,
    .exp2_read = reads_zero,
    .exp2_write = ignores,
};

const MmioDevices *g_mmio_devices = &s_inert_devices;

// Keeps the pointer and copies nothing, so later changes to the caller's table take effect at
// once.
extern "C" void mmio_devices_install(const MmioDevices *devices) {
  g_mmio_devices = devices ? devices : &s_inert_devices;
}
