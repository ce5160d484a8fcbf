// Private to core/interp.
// What the store hand-off of the dirty-page tracker asks of the text guard
// and the kernel bless.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// A store of `width` bytes of `value` at RAM offset `d` is about to land.
void dirty_ram_text_note_store(u32 d, u32 width, u32 value);
// The text image's RAM range [lo, hi); both 0 without one.
extern u32 g_text_ref_lo, g_text_ref_hi;
// Whether such a store reaches a byte of the image.
PSX_INLINE int dirty_ram_text_reached(u32 d, u32 width) { return d < g_text_ref_hi && d + width > g_text_ref_lo; }
void psx_kernel_bless_note_store(u32 d);
// A bit per page of the first 64 KiB whose stores the bless must see.
u32 psx_kernel_bless_watch_pages(void);

PSX_EXTERN_C_END
