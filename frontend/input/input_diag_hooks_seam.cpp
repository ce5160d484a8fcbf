#include "frontend/input/input_diag_hooks.h"

// SEAM: selfcheck replaces this
int psx_selfcheck_mash_override(u16 *) { return 0; }

// SEAM: selfcheck replaces this
void psx_selfcheck_note_pad(int, u16, u8, u8, u8, u8, int) {}
