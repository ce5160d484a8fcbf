// Code-integrity tracking, as far as the bus feeds and resets it.
#pragma once

#include "core/psx_types.h"

PSX_EXTERN_C_BEGIN

// Zeroes the dirty, text and overlay-watch bitmaps, the page generations and
// the executed-pc bitmaps, and bumps the code generation.
void dirty_ram_reset_for_boot(void);
// Puts the kernel bless back to undecided with no verdicts.
void psx_kernel_bless_reset_for_boot(void);
// A CPU store of `width` bytes of `value` at RAM offset `ram_offset`, before
// it lands: marks dirty pages (first 64 KiB only), forgets the kernel-body
// verdicts that contain the offset, notes text pages whose image differs,
// drops the page's executed-pc bits and bumps the overlay watch generation.
void dirty_ram_note_cpu_store(u32 ram_offset, u32 width, u32 value);
// Marks the 4 KiB pages under [ram_offset, ram_offset + length) as code
// written at run time (DMA brings code in without a CPU store); an offset
// above 0x1FFFFF or a length of 0 does nothing.
void dirty_ram_mark_executable_range(u32 ram_offset, u32 length);

PSX_EXTERN_C_END
