// Private to devices/dma.
// The far ends of the channels that DMA drives: the GPU's GP0 port and
// linked-list hooks, the SPU's and the CD-ROM drive's DMA words and the
// overlay capture, gathered in one table so a harness can stand fixture
// devices in. The MDEC is called directly.
#pragma once

#include "core/types/types.h"
#include "disc/cdrom/cdrom.h"

PSX_EXTERN_C_BEGIN

typedef struct DmaDevices {
  void (*gpu_write_gp0)(u32 word);
  // A packet's words as they stand in RAM from addr on, for GP0 in order,
  // each with its source; while nobody sees the list's reads. Null: word
  // by word through the two hooks.
  void (*gpu_write_gp0_packet)(const u32 *words, u32 count, u32 addr);
  void (*gpu_set_gp0_source)(u32 addr);
  u32 (*gpu_read_gpuread)(void);
  void (*gpu_set_gp0_linked_list_node)(u32 node_addr, u32 word_count);
  void (*gpu_ws_begin_linked_list)(void);
  void (*gpu_ws_prepass_linked_list)(u32 start_addr);
  void (*gpu_ws_end_linked_list)(void);
  void (*spu_dma_write)(u32 word);
  u32 (*spu_dma_read)(void);
  u32 (*cdrom_dma_ready)(void);
  u32 (*cdrom_dma_read)(void);
  u32 (*cdrom_dma_sector_word_count)(void);
  s32 (*cdrom_get_setloc_lba)(void);
  void (*cdrom_debug_snapshot)(CdromDebugSnapshot *out);
  void (*overlay_capture_before_dma)(u32 ram_offset, u32 length);
  void (*overlay_capture_on_dma)(u32 ram_offset, u32 length, const void *bytes);
} DmaDevices;

// Never null.
extern const DmaDevices *g_dma_devices;

// Replaces the devices; null puts the machine's back. The table must
// outlive its use.
void dma_devices_install(const DmaDevices *devices);

PSX_EXTERN_C_END
