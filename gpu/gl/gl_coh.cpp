// The coherence event ring.
#include "gpu/gl/gl_coh.h"

#include "core/hooks/host_frames/host_frames.h"

// Keeps the latest GL_COH_RING events in a fixed array, indexed by a running count that never
// wraps back to the start of the ring.
static GlCohEvent s_coh_ring[GL_COH_RING];
static uint64_t s_coh_seq = 0;

extern "C" {

void gl_coh_record(int kind, int x0, int y0, int x1, int y1) {
  GlCohEvent &e = s_coh_ring[s_coh_seq % GL_COH_RING];
  e.frame = uint32_t(psx_host_frame_count());
  e.kind = uint8_t(kind);
  e.x0 = int16_t(x0);
  e.y0 = int16_t(y0);
  e.x1 = int16_t(x1);
  e.y1 = int16_t(y1);
  ++s_coh_seq;
}

uint64_t gl_renderer_coh_total(void) { return s_coh_seq; }

int gl_renderer_coh_get(uint64_t n, GlCohEvent *out) {
  // With 70000 events recorded, entries 4464 to 69999 can be read; older ones have been
  // overwritten.
  if (!out || n >= s_coh_seq || s_coh_seq - n > GL_COH_RING) return 0;
  *out = s_coh_ring[n % GL_COH_RING];
  return 1;
}

} // extern "C"
