// Public header of debug/commands/video.
// VRAM pixels, the OpenGL renderer's coherence and present rings, its
// switches and its framebuffer copy of VRAM.
#pragma once

#include "core/types/types.h"

void handle_vram_peek(u32 id, const char *request);
void handle_gl_coh_ring(u32 id, const char *request);
void handle_gl_present_ring(u32 id, const char *request);
void handle_present_ring(u32 id, const char *request);
void handle_frame_perf(u32 id, const char *request);
void handle_gl_ws_ablate(u32 id, const char *request);
void handle_gl_interp(u32 id, const char *request);
void handle_gl_wide_fast(u32 id, const char *request);
void handle_synth_recurse(u32 id, const char *request);
void handle_gl_fbo_peek(u32 id, const char *request);
void handle_gl_vram_diff(u32 id, const char *request);

// One presented vertical blank as the front end records it.
typedef struct DebugPresentEvent {
  u32 frame;
  u16 width, height, presented_width, nw_extra;
  u8 kind, fallback, ws_game_mode, ws_native_43;
  s32 frames_since_tag;
  u16 gte_verts, overhangs;
} DebugPresentEvent;
// The front end's present ring, which lives above this layer; until it is
// set `present_ring` reports an empty ring.
void debug_commands_set_present_ring(u64 (*total)(void), int (*get)(u64 seq, DebugPresentEvent *out));
