// The gr_ forwarders of the presenting slots: a table that leaves a slot
// empty answers 0, and the front end presents with its own presenter.
#include "gpu/gpu.h"
#include "gpu/renderer.h"

extern "C" {

int gr_presents(void) { return g_b->present_cpu != nullptr; }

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

} // extern "C"
