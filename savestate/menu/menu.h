// The save-state menu's image: 640 x 480 opaque pixels 0xAARRGGBB with three
// of the twelve slots (thumbnail, number, file time), a title and a legend.
// The front end owns the keys; it sets the open state and selection here on
// the emulation thread, which draws; the presenter takes published copies.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define SAVESTATE_MENU_W 640
#define SAVESTATE_MENU_H 480

// selected is clamped to 0..11; a change of either redraws.
void psx_savestate_menu_set_state(int open, int selected);
// After a save: the slots are read again.
void psx_savestate_menu_note_slots_changed(void);
// What psx_savestate_menu_needs_present and _overlay_image answer once the
// rewind service is installed: while open, 1 and the last drawing.
int savestate_menu_wants_present(void);
int savestate_menu_image(u32 **pixels, int *width, int *height);
// The label of the front end's menu key into buf (empty: "F7" is shown).
void savestate_menu_key_label_install(void (*label)(char *buf, int size));

PSX_EXTERN_C_END
