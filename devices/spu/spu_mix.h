// Private to devices/spu.
// The mixer's pieces: stretches of frames of one spu_render call in which
// the voices are mixed one voice at a time, each over the whole stretch,
// before the frame-by-frame rest of the mix (CD input, capture, reverb,
// main volume). A piece ends before any block fetch whose result could
// depend on that order, so the output is what frame-by-frame mixing gives.
#pragma once

#include "devices/spu/spu_shadow.h"
#include "devices/spu/spu_state.h"

PSX_EXTERN_C_BEGIN

#define SPU_PIECE_FRAMES 2048u
// End-of-sample events one voice may hold back in a piece.
#define SPU_DEFERRED_PER_VOICE 128u

typedef struct spu_piece {
  u32 count;
  // Frames of the piece with a shadow tap entry, from `shadow` on.
  u32 shadow_count;
  spu_shadow_frame *shadow;
  // End-of-sample events wait for the frame pass (pieces of one frame
  // append them at once).
  s32 defer_events;
  s32 deferred; // some event of the piece is held back
  u32 send_mask;
  u32 noise_mask;
  s16 noise[SPU_PIECE_FRAMES]; // noise_lfsr at the start of each frame
  s32 dry_l[SPU_PIECE_FRAMES], dry_r[SPU_PIECE_FRAMES];
  s32 wet_l[SPU_PIECE_FRAMES], wet_r[SPU_PIECE_FRAMES];
  s16 voice1[SPU_PIECE_FRAMES], voice3[SPU_PIECE_FRAMES]; // for capture
} spu_piece;

// How many of the next `max` frames (at most SPU_PIECE_FRAMES) can form a
// piece; 0 when the first frame's block fetches must run in voice order
// with the rest of that frame.
u32 spu_piece_frames(u32 max, s32 reverb_writes);

// Steps the sweeps and voices over the piece and fills its sums; a piece
// starts with zero sums.
void spu_piece_mix_voices(spu_piece *p);

// End-of-sample events held back until their frame's turn.
void spu_event_defer(u8 kind, u8 voice, u32 addr, u32 frame);
void spu_event_flush(u32 frame);
// The held-back events of frames 0 .. frames - 1, in frame order.
void spu_event_flush_run(u32 frames);

// The steps of a piece's rest that treat each frame alike, over `n`
// frames, the output interleaved: the voices tap, each sum held to 16 bits;
typedef struct spu_steps_rows {
  const s32 *dry_l, *dry_r, *rev_l, *rev_r;
  const s16 *main_l, *main_r;
} spu_steps_rows;
void spu_steps_tap(const s32 *left, const s32 *right, s16 *out, u32 n);
// the output, the held sum of dry and reverb times the main volume;
void spu_steps_out(const spu_steps_rows *rows, s16 *out, u32 n);
// the frames with a nonzero sample, *peak raised to their largest magnitude;
u32 spu_steps_level(const s16 *out, u32 n, s32 *peak);
// (in * vol) >> 15 added to `dry`, and to `wet` unless it is null.
void spu_steps_add_scaled(const s16 *in, s16 vol, s32 *dry, s32 *wet, u32 n);

PSX_EXTERN_C_END
