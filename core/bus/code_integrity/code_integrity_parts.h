// Private to core/bus/code_integrity.
// What the store hand-off of the dirty-page tracker asks of the text guard
// and the kernel bless, and what a host write asks of the executed-code
// state.
#pragma once

#include "core/bus/ram_store/ram_store.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// A store of `width` bytes of `value` at RAM offset `d` is about to land.
void dirty_ram_text_note_store(u32 d, u32 width, u32 value);
void psx_kernel_bless_note_store(u32 d);
// A bit per page of the first 64 KiB whose stores the bless must see.
u32 psx_kernel_bless_watch_pages(void);
// RAM [a, end) rewritten around the bus: its words' executed-pc bits go and
// its pages' host-write generations move on.
void dirty_ram_code_rewritten(u32 a, u32 end);

PSX_EXTERN_C_END
