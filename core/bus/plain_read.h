// Public header of core/bus.
// Where a read is RAM's or the scratchpad's bytes alone, as the bus's read
// accessors would find them, and who else may see such a read: the one set
// of questions every reader that goes round the bus asks (the timed loads,
// translated code's loads through the call, the GPU list walk).
#pragma once

#include "core/bus/raw_access.h"
#include "core/diag/diag.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// A naturally aligned read of n bytes from RAM: its 2 MiB and their mirrors
// in the first 8 MiB of KUSEG, KSEG0 and KSEG1. No mod window reaches it.
PSX_INLINE bool psx_plain_ram_at(u32 addr, u32 n) {
  return !(addr & (0x1F800000u | (n - 1u))) && addr < 0xC0000000u;
}

// Whether the timed loads' timing takes the address for the scratchpad's:
// its physical kilobyte in any segment, aligned or not.
PSX_INLINE bool psx_scratchpad_decoded_at(u32 addr) { return (addr & 0x1FFFFC00u) == 0x1F800000u; }

// A naturally aligned read of n bytes from the scratchpad's kilobyte, in
// each segment below KSEG2 as the bus decodes it.
PSX_INLINE bool psx_plain_scratchpad_at(u32 addr, u32 n) {
  return psx_scratchpad_decoded_at(addr) && addr < 0xC0000000u && !(addr & (n - 1u));
}

// Whether a recorder sees the bus's reads: lockstep or a datashard call.
PSX_INLINE bool psx_bus_reads_recorded(void) { return (g_ls_mode | g_ds_recording) != 0; }

// Whether the read watch hears the bus's RAM word reads.
PSX_INLINE bool psx_ram_reads_watched(void) { return g_ram_read_watch_active != 0; }

// Whether anyone beside the recorders may look at a RAM read: a replay, the
// read watch or a DMA transfer moving words. The byte and coprocessor loads
// leave their RAM reads to the bus then.
PSX_INLINE bool psx_ram_reads_looked_at(void) {
  return (g_ls_replay_active != 0) | psx_ram_reads_watched() | (g_dma_exec_depth > 0);
}

PSX_EXTERN_C_END
