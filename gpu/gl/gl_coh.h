// Public header of gpu/gl.
// The coherence event ring: every upload, pack, read-back and present of
// VRAM on the card, for the debug server (inside gpu/gl only).
#pragma once

#include "core/types/types.h"

#include <stdint.h>

PSX_EXTERN_C_BEGIN

enum {
  GL_COH_UPLOAD = 1,
  GL_COH_FILL = 2,
  GL_COH_COPY_SRC = 3,
  GL_COH_COPY_DST = 4,
  GL_COH_PRIM = 5,
  GL_COH_PACK = 6,
  GL_COH_READBACK = 7,
  GL_COH_PRESENT = 8,
  GL_COH_TRANSFER_IN = 9,
  GL_COH_FBO_PEEK = 10,
  GL_COH_VRAM_DIFF = 11,
  GL_COH_RING = 65536,
};

typedef struct GlCohEvent {
  uint32_t frame;
  uint8_t kind;
  int16_t x0, y0, x1, y1;
} GlCohEvent;

void gl_coh_record(int kind, int x0, int y0, int x1, int y1);
uint64_t gl_renderer_coh_total(void);
// 1 with entry n copied while it is still in the ring, else 0.
int gl_renderer_coh_get(uint64_t n, GlCohEvent *out);

PSX_EXTERN_C_END
