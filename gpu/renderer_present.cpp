// The gr_ forwarders of the presenting slots: a table that leaves a slot
// empty answers 0, and the front end presents with its own presenter.
#include "gpu/renderer.h"

extern "C" {

// Looks at the present_cpu slot alone, so a 1 says nothing about the VRAM, wide, blank or
// hold-last slots; each of those reports for itself.
int gr_presents(void) { return g_b->present_cpu != nullptr; }

// The 1 means that the slot was called. The slot's own outcome is not looked at here.
int gr_present_cpu(uint32_t *pixels, int w, int h, int smooth, int force_4_3) {
  if (!g_b->present_cpu) return 0;
  g_b->present_cpu(pixels, w, h, smooth, force_4_3);
  return 1;
}

int gr_present_vram(int x, int y, int w, int h, int smooth, int force_4_3) {
  if (!g_b->present_vram) return 0;
  g_b->present_vram(x, y, w, h, smooth, force_4_3);
  return 1;
}

// A 0 has two causes: the slot is empty, or it ran and returned 0. Any nonzero result comes back
// as 1.
int gr_present_wide(int x, int y, int h, int smooth) {
  return g_b->present_wide && g_b->present_wide(x, y, h, smooth) != 0;
}

int gr_present_blank(void) {
  if (!g_b->present_blank) return 0;
  g_b->present_blank();
  return 1;
}

int gr_present_hold_last(void) { return g_b->present_hold_last && g_b->present_hold_last() != 0; }

void gr_sync_cpu(void) {
  if (g_b->sync_cpu) g_b->sync_cpu();
}

void gr_flush_cpu_uploads(void) {
  if (g_b->flush_cpu_uploads) g_b->flush_cpu_uploads();
}

void gr_set_interpolation_suspended(int suspended) {
  if (g_b->set_interpolation_suspended) g_b->set_interpolation_suspended(suspended);
}

// A 0 from the slot and an empty slot look the same to the caller.
uint32_t gr_prepare_window(void) { return g_b->prepare_window ? g_b->prepare_window() : 0; }

int gr_attach_window(struct SDL_Window *window) {
  return g_b->attach_window && g_b->attach_window(window) != 0;
}

void gr_detach_window(void) {
  if (g_b->detach_window) g_b->detach_window();
}

void gr_set_swap_interval(int interval) {
  if (g_b->set_swap_interval) g_b->set_swap_interval(interval);
}

void gr_set_display_aspect(int num, int den) {
  if (g_b->set_display_aspect) g_b->set_display_aspect(num, den);
}

void gr_set_cpu_authority(int on) {
  if (g_b->set_cpu_authority) g_b->set_cpu_authority(on);
}

void gr_set_interpolation(int mode, double refresh_hz, double fps) {
  if (g_b->set_interpolation) g_b->set_interpolation(mode, refresh_hz, fps);
}

void gr_restage_vram(void) {
  if (g_b->restage_vram) g_b->restage_vram();
}

// An empty slot reports the rectangle as not dirty; otherwise the slot's value passes through
// unchanged.
int gr_present_rect_dirty(int x, int y, int w, int h) {
  return g_b->present_rect_dirty ? g_b->present_rect_dirty(x, y, w, h) : 0;
}

// Without a slot all four outputs are zeroed here with no null test, so each pointer must be
// valid.
void gr_present_probe_take(uint64_t *skipped, uint64_t *swaps, uint64_t *marks, int *forced) {
  if (g_b->present_probe_take) {
    g_b->present_probe_take(skipped, swaps, marks, forced);
    return;
  }
  *skipped = *swaps = *marks = 0;
  *forced = 0;
}

// Returning 0 for an empty slot leaves out untouched, so test the result before reading the
// pixels.
int gr_peek_vram(int x, int y, int w, int h, uint16_t *out) {
  return g_b->peek_vram ? g_b->peek_vram(x, y, w, h, out) : 0;
}

} // extern "C"
