#include "core/hooks/savestate_hooks.h"

static int no_image(u32 **pixels, int *width, int *height) {
  if (pixels) *pixels = nullptr;
  if (width) *width = 0;
  if (height) *height = 0;
  return 0;
}

// SEAM: savestate replaces this
void savestate_poll(CPUState *, u32) {}

// SEAM: selfcheck replaces this
void psx_selfcheck_poll(CPUState *, u32) {}

// SEAM: rewind replaces this
void psx_rewind_poll(CPUState *, u32) {}

// SEAM: savestate replaces this
void boot_state_trigger_capture(CPUState *) {}

// SEAM: selfcheck replaces this
int psx_selfcheck_enabled(void) { return 0; }

// SEAM: rewind replaces this
int psx_rewind_overlay_image(u32 **pixels, int *width, int *height) {
  return no_image(pixels, width, height);
}

// SEAM: savestate_menu replaces this
int psx_savestate_menu_overlay_image(u32 **pixels, int *width, int *height) {
  return no_image(pixels, width, height);
}

// SEAM: rewind replaces this
float psx_rewind_slide(void) { return 0.0f; }

// SEAM: rewind replaces this
int psx_rewind_needs_present(void) { return 0; }

// SEAM: savestate_menu replaces this
int psx_savestate_menu_needs_present(void) { return 0; }
