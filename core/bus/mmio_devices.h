// Private to core/bus; include bus.h.
// The device services that the I/O port decode calls, gathered in one table:
// the machine wiring installs the machine's devices, a harness its fixture
// devices.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct MmioDevices {
  u32 (*sio_read)(u32 P);
  void (*sio_write)(u32 P, u32 v);
  void (*sio_tick)(int n);
  int (*sio_card_should_hold_imask_bit7)(void);
  void (*sio_card_handoff_on_imask)(u32 old_mask, u32 new_mask);
  u32 (*dma_read)(u32 P);
  void (*dma_write)(u32 P, u32 v);
  void (*dma_write_masked)(u32 P, u32 v, u32 mask);
  u32 (*cdrom_read)(u32 P);
  void (*cdrom_write)(u32 P, u32 v);
  u32 (*mdec_read)(u32 P);
  void (*mdec_write)(u32 P, u32 v);
  u32 (*spu_read)(u32 P);
  void (*spu_write)(u32 P, u32 v);
  u32 (*gpu_read_gpuread)(void);
  u32 (*gpu_read_gpustat)(void);
  void (*gpu_write_gp0)(u32 word);
  void (*gpu_write_gp1)(u32 word);
  void (*gpu_set_gp0_source)(u32 addr);
  // Byte stores in expansion region 2: the BIOS debug port at 0x1F802080
  // and the byte it stores at 0x1F802081 before stopping for good.
  void (*debug_port_write)(u32 v);
  void (*debug_stop_write)(u32 v);
  // The other byte accesses to expansion region 2 (0x1F802000-0x1F802FFF).
  u32 (*exp2_read)(u32 P);
  void (*exp2_write)(u32 P, u32 v);
} MmioDevices;

// Never null.
extern const MmioDevices *g_mmio_devices;

// Replaces the devices; null puts the inert table back (ports read 0 and
// ignore writes). The table must outlive its use.
void mmio_devices_install(const MmioDevices *devices);

PSX_EXTERN_C_END
