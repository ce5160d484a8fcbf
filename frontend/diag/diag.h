// Front-end diagnostics the host turn feeds: the present and load-transition
// rings, the stack profile, the runtime performance log and the post-load
// probe. Written on the emulation thread; ring readers on other threads may
// see a record that is being overwritten.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PRESENT_RING_SIZE 4096u
#define LOAD_TRANSITION_RING_SIZE 512u
#define STACK_PROFILE_SIZE 512u
#define STACK_PROFILE_STRIDE 128u

// One presented (or skipped-because-disabled) vertical blank.
typedef struct PresentRecord {
  u32 frame;
  u16 width;
  u16 height;
  u16 presented_width; // with the native-wide extra when widened; 0 when disabled
  u16 nw_extra;
  u8 kind; // 0 display disabled, 1 native 4:3, 2 widened, 3 normal
  u8 fallback; // 1 when a widened render failed and the frame went out unwidened
  u8 ws_game_mode;
  u8 ws_native_43;
  s32 frames_since_tag;
  u16 gte_verts;
  u16 overhangs;
} PresentRecord;

// Appends one record; the result stays writable until the next commit
// (presentation may still change kind, fallback and presented width).
PresentRecord *present_ring_commit(u8 kind, u16 width, u16 height, u16 presented_width);
u64 present_ring_total(void);
// 1 and a copy of record seq while it is still held, else 0 and *out untouched.
int present_ring_get(u64 seq, PresentRecord *out);

typedef struct LoadTransitionRecord {
  u32 frame;
  u32 host_ms;
  u16 loading_vblanks; // consecutive, capped at 65,535
  u8 cd_read;
  u8 loading;
  u8 accel;
} LoadTransitionRecord;

// Records the turn's load flags when any differs from the previous turn's
// (the first turn always records).
void load_transition_note(int cd_read, int loading, int accel, u32 loading_vblanks);
u64 load_transition_total(void);
int load_transition_get(u64 seq, LoadTransitionRecord *out);

typedef struct StackProfileSample {
  u32 frame;
  u32 kb;
} StackProfileSample;

extern u32 g_stack_frame_now;
extern u32 g_stack_used_now_kb;
extern u32 g_stack_used_max_kb;
extern u32 g_stack_prof_seq;
extern StackProfileSample g_stack_prof[STACK_PROFILE_SIZE];

// One stack sample of the turn: used is the stack in use in bytes.
void stack_profile_note(u32 frame, u64 used_bytes);
// Writes the profile as JSON, never past size bytes (cut output stays
// terminated); returns the length the whole text needs.
int stack_profile_json(char *buffer, int size);

PSX_EXTERN_C_END
