// Private to gpu/gl.
// The list of VRAM rectangles waiting to go to the card, as plain data so
// its merging rules can be checked without a card.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

enum { GL_UPQ_MAX = 16 };

typedef struct GlUpRect {
  int x0, y0, x1, y1; // inclusive VRAM pixels
} GlUpRect;

typedef struct GlUpQueue {
  GlUpRect rects[GL_UPQ_MAX];
  int n;
} GlUpQueue;

// The smallest rectangle holding both.
GlUpRect gl_up_bound(GlUpRect a, GlUpRect b);

// What the caller must do before the rectangle could be queued.
enum { GL_UPQ_QUEUED = 0, GL_UPQ_FULL = 1 };

// Queues x0..x1, y0..y1 (ends capped at the VRAM edge) into an existing
// rectangle when that loses nothing, else appends it. GL_UPQ_FULL leaves
// the queue unchanged: the caller empties it (or collapses it) and asks
// again.
int gl_upq_add(GlUpQueue *q, int x0, int y0, int x1, int y1);
// Replaces the queue with one rectangle bounding it and x0..x1, y0..y1.
void gl_upq_collapse(GlUpQueue *q, int x0, int y0, int x1, int y1);
// Splits a transfer that may wrap past the right and bottom edges into up
// to four rectangles; returns how many.
int gl_upq_split_transfer(int x, int y, int w, int h, GlUpRect out[4]);

PSX_EXTERN_C_END
