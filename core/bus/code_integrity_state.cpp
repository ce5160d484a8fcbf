// The code-integrity words every store tests, defined beside the bus that
// reads them; the files of code_integrity/ keep them up to date.
#include "core/bus/code_integrity.h"

u32 g_dirty_ram_exec_page_bitmap[DIRTY_RAM_BITMAP_WORDS];
// The first 64 KiB are pages 0 to 15: watched from the start.
u32 g_dirty_ram_store_watch[DIRTY_RAM_BITMAP_WORDS] = {0xFFFFu};
u32 g_text_chunk_equal[DIRTY_RAM_CHUNKS / 32u];
u64 g_text_guard_gen = 1;
u64 g_dirty_window_dispatches = 0;
