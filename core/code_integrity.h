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
// Whether the page of RAM offset `a` may hold code written at run time.
int dirty_ram_is_dirty(u32 a);
// The game text as loaded from disc: `size` bytes for RAM offset `a`. The
// image must live for the run.
void dirty_ram_register_text_image(u32 a, const u8 *image, u32 size);
// Whether every (start, length) pair of a native game function still equals
// the registered image from guest address `from` on; the second form checks
// the pairs whole.
int dirty_ram_text_native_ok_ranges_from(const u32 *ranges, u32 count, u32 from);
int dirty_ram_text_native_ok_ranges(const u32 *ranges, u32 count);
// Whether the native kernel function with entry key `a` may run.
int psx_kernel_bless_dispatchable(u32 a);

PSX_EXTERN_C_END
