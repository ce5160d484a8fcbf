/*
 * Routes the device calls of the DMA channels to the emulated GPU, SPU, CD-ROM drive and overlay
 * capture through one constant table. The pointer starts at that table, so transfers work before
 * any install call. Installing swaps the whole table at once and never merges single hooks.
 */
#include "devices/dma/dma.h"
#include "devices/dma/dma_devices.h"

#include "devices/spu/spu.h"
#include "gpu/gpu.h"
#include "gpu/ws/ws.h"
#include "core/hooks/overlay_capture/overlay_capture.h"

static const DmaDevices s_machine_devices = {
    .gpu_write_gp0 = gpu_write_gp0,
    .gpu_write_gp0_packet = gpu_write_gp0_packet,
    .gpu_set_gp0_source = gpu_set_gp0_source,
    .gpu_read_gpuread = gpu_read_gpuread,
    .gpu_set_gp0_linked_list_node = gpu_set_gp0_linked_list_node,
    .gpu_ws_begin_linked_list = gpu_ws_begin_linked_list,
    .gpu_ws_prepass_linked_list = gpu_ws_prepass_linked_list,
    .gpu_ws_end_linked_list = gpu_ws_end_linked_list,
    .spu_dma_write = spu_dma_write,
    .spu_dma_read = spu_dma_read,
    .cdrom_dma_ready = cdrom_dma_ready,
    .cdrom_dma_read = cdrom_dma_read,
    .cdrom_dma_sector_word_count = cdrom_dma_sector_word_count,
    .cdrom_get_setloc_lba = cdrom_get_setloc_lba,
    .cdrom_debug_snapshot = cdrom_debug_snapshot,
    .overlay_capture_before_dma = overlay_capture_before_dma,
    .overlay_capture_on_dma = overlay_capture_on_dma,
};

const DmaDevices *g_dma_devices = &s_machine_devices;

extern "C" void dma_devices_install(const DmaDevices *devices) {
  // A replacement needs every hook its transfers reach: walk_list tests gpu_write_gp0_packet for
  // null but calls its other hooks unchecked.
  g_dma_devices = devices ? devices : &s_machine_devices;
}
