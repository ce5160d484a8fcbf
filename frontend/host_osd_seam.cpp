// SEAM: host_osd replaces this file.
#include "frontend/host_osd.h"

// Answers as a display with nothing to show, filling whichever out-pointers are given.
static int no_image(u32 **pixels, int *width, int *height) {
  if (pixels) *pixels = nullptr;
  if (width) *width = 0;
  if (height) *height = 0;
  return 0;
}

void host_osd_push(const char *, int) {}
void host_osd_set_status(const char *) {}
void host_osd_show_volume(int, int) {}
// Stays at 100, since host_volume_adjust changes nothing here.
int host_volume_get(void) { return 100; }
void host_volume_adjust(int) {}

int host_osd_image(u32 **pixels, int *width, int *height) {
  return no_image(pixels, width, height);
}

int host_osd_volume_image(u32 **pixels, int *width, int *height) {
  return no_image(pixels, width, height);
}

// No element is ever active, so there is no reason to ask for a present.
int host_osd_needs_present(void) { return 0; }

void host_osd_present_done(void) {}
