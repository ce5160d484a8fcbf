#include "frontend/input/input_diag_hooks.h"

// SEAM: selfcheck replaces this
int psx_selfcheck_mash_override(u16 *) { return 0; }

// SEAM: selfcheck replaces this
void psx_selfcheck_note_pad(int, u16, u8, u8, u8, u8, int) {}

// SEAM: start_consumer replaces this
int psx_start_consumer_enabled(void) { return 0; }

// SEAM: start_consumer replaces this
u32 psx_start_consumer_offline_frame(void) { return 0; }

// SEAM: start_consumer replaces this
void psx_start_consumer_note(int, u32, u16) {}

// SEAM: start_consumer replaces this
int psx_start_bisect_enabled(void) { return 0; }

// SEAM: start_consumer replaces this
void psx_start_bisect_log(const char *, u32, int, int, int, int, int, int, int) {}
