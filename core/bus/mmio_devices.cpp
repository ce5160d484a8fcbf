#include "core/bus/mmio_devices.h"

#include "devices/dma/dma.h"
#include "devices/mdec/mdec.h"
#include "devices/sio/sio.h"
#include "devices/spu/spu.h"
#include "disc/cdrom/cdrom.h"
#include "gpu/gpu.h"

static const MmioDevices s_machine_devices = {
    .sio_read = sio_read,
    .sio_write = sio_write,
    .sio_tick = sio_tick,
    .sio_card_should_hold_imask_bit7 = sio_card_should_hold_imask_bit7,
    .sio_card_handoff_on_imask = sio_card_handoff_on_imask,
    .dma_read = dma_read,
    .dma_write = dma_write,
    .dma_write_masked = dma_write_masked,
    .cdrom_read = cdrom_read,
    .cdrom_write = cdrom_write,
    .mdec_read = mdec_read,
    .mdec_write = mdec_write,
    .spu_read = spu_read,
    .spu_write = spu_write,
    .gpu_read_gpuread = gpu_read_gpuread,
    .gpu_read_gpustat = gpu_read_gpustat,
    .gpu_write_gp0 = gpu_write_gp0,
    .gpu_write_gp1 = gpu_write_gp1,
    .gpu_set_gp0_source = gpu_set_gp0_source,
};

const MmioDevices *g_mmio_devices = &s_machine_devices;

extern "C" void mmio_devices_install(const MmioDevices *devices) {
  g_mmio_devices = devices ? devices : &s_machine_devices;
}
