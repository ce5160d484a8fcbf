// SEAM: debug_server replaces this file.
#include "core/diag/debug_state.h"

u32 debug_guest_ra(void) { return 0; }

u32 debug_guest_sp(void) { return 0; }
