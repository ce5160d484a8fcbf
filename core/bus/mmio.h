// Private to core/bus; include bus.h.
// The I/O port decode of 0x1F801000-0x1F803FFF: every access first brings
// the devices to now, then goes to the owning device by address and width,
// with narrow accesses widened or merged where a device offers words only.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PSX_IO_BASE 0x1F801000u
#define PSX_IO_LAST 0x1F803FFFu

// Every port access; the overlay loader's watch weight summed per access;
// accesses that no port decodes.
extern u64 g_mmio_access_count;
extern u64 g_shadow_mmio_hits;
extern u64 g_io_openbus_reads;
extern u64 g_io_openbus_writes;
// Port reads that changed their device (a FIFO popped, a flag cleared, a
// read counted): the devices count them, so a wait whose pass reads only
// ports that stay as they were can tell.
extern u64 g_mmio_read_effects;

// P is the physical address; narrow results and values are zero-extended.
u32 mmio_read32(u32 P);
u32 mmio_read16(u32 P);
u32 mmio_read8(u32 P);
void mmio_write32(u32 P, u32 v);
void mmio_write16(u32 P, u32 v);
void mmio_write8(u32 P, u32 v);

// Memory control, RAM size, I_STAT and I_MASK back to zero.
void mmio_reset_registers(void);

PSX_EXTERN_C_END
