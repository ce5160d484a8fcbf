// SEAM: savestate_menu replaces this file.
#include "frontend/host_savestate.h"

void psx_savestate_menu_note_slots_changed(void) {}
