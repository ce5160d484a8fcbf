// The devices that the catch-up advances, in the order it advances them
// (the machine's: SIO, CD-ROM, DMA, root counters, interrupt clock), each
// with its distance to its next event.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

typedef struct PsxDeviceClock {
  u32 (*cycles_to_event)(void); // 0xFFFFFFFF: no event
  void (*advance)(u32 cycles);
} PsxDeviceClock;

// The nearest event over all devices, at least 1.
u32 psx_device_clocks_nearest(void);
// Advances every device by k cycles, in order.
void psx_device_clocks_advance(u32 k);
// Replaces the device set (the machine wiring installs the machine's, a
// harness its fixture devices); a null table puts the core's own back: the
// root counters and the interrupt clock. The table must outlive its use.
void psx_device_clocks_install(const PsxDeviceClock *clocks, size_t count);

PSX_EXTERN_C_END
