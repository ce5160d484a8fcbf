#include "core/gte_hooks.h"

// SEAM: gte-precise replaces this
extern "C" void gte_ws_note_project(u32) {}

// SEAM: gte-precise replaces this
extern "C" s64 gte_ws_project_x(s64 x, u32) { return x; }

// SEAM: gte-precise replaces this
extern "C" void gte_precision_projected(s64, s64, u32, u32) {}

// SEAM: gte-precise replaces this
extern "C" int gte_precision_nclip_xy(s32 *, s32 *) { return 0; }

// SEAM: gte-precise replaces this
extern "C" void gte_precision_sxy_written(u32, u32) {}

// SEAM: gte-precise replaces this
extern "C" void gte_precision_timeline_invalidate(void) {}

// SEAM: gte-precise replaces this
extern "C" void gte_precision_store_word(u32, u32) {}
