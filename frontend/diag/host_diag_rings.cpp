// The present and load-transition rings: record n lives at n mod size.
#include <SDL.h>

#include "frontend/diag/diag.h"
#include "core/hooks/host_frames/host_frames.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/ws.h"

static PresentRecord s_pres_ring[PRESENT_RING_SIZE];
static u64 s_pres_ring_total;
static LoadTransitionRecord s_load_transitions[LOAD_TRANSITION_RING_SIZE];
static u64 s_load_transition_total;
// Starting at -1, which equals neither 0 nor 1, makes the first load_transition_note differ from
// the stored state, so it is recorded whatever its flags are.
static int s_prev_read = -1, s_prev_load = -1, s_prev_accel = -1;

static u16 cap16(u64 v) { return v > 0xFFFFu ? 0xFFFFu : (u16)v; }

// Takes a record's running number, not its slot. With total 10 and size 4, numbers 6 to 9 are
// held, while 5 is refused because 10 - 5 exceeds 4. Testing seq < total first keeps the unsigned
// subtraction from wrapping.
static bool held(u64 seq, u64 total, u64 size) { return seq < total && total - seq <= size; }

// The returned pointer is the live slot in the ring, not a copy; PRESENT_RING_SIZE commits later
// the same slot is cleared and reused.
PresentRecord *present_ring_commit(u8 kind, u16 width, u16 height, u16 presented_width) {
  WsDebugInfo ws{};
  gpu_ws_get_debug(&ws);
  PresentRecord *r = &s_pres_ring[s_pres_ring_total % PRESENT_RING_SIZE];
  *r = PresentRecord{};
  r->frame = (u32)psx_host_frame_count();
  r->width = width;
  r->height = height;
  r->presented_width = presented_width;
  r->nw_extra = ws.nw_extra > 0 ? cap16((u64)ws.nw_extra) : 0;
  r->kind = kind;
  r->ws_game_mode = (u8)ws.game_mode;
  r->ws_native_43 = (u8)ws.present_native_43;
  // The subtraction is signed so that a tag frame ahead of the current one comes out negative and
  // is stored as 0 instead of a huge distance.
  const s64 since = (s64)ws.cur_frame - (s64)ws.last_tag_frame;
  r->frames_since_tag = since < 0 ? 0 : since > 0x7FFFFFFF ? 0x7FFFFFFF : (s32)since;
  r->gte_verts = cap16(ws.gte_verts);
  r->overhangs = cap16(ws.ovh_prims);
  ++s_pres_ring_total;
  return r;
}

u64 present_ring_total(void) { return s_pres_ring_total; }

int present_ring_get(u64 seq, PresentRecord *out) {
  if (!out || !held(seq, s_pres_ring_total, PRESENT_RING_SIZE)) return 0;
  *out = s_pres_ring[seq % PRESENT_RING_SIZE];
  return 1;
}

void load_transition_note(int cd_read, int loading, int accel, u32 loading_vblanks) {
  cd_read = cd_read != 0;
  loading = loading != 0;
  accel = accel != 0;
  // Only a change of a flag makes a record. The flags were reduced to 0 or 1 above, so 2 after 1
  // is no change, and a different loading_vblanks alone adds nothing.
  if (cd_read == s_prev_read && loading == s_prev_load && accel == s_prev_accel) return;
  s_prev_read = cd_read;
  s_prev_load = loading;
  s_prev_accel = accel;
  LoadTransitionRecord *r = &s_load_transitions[s_load_transition_total % LOAD_TRANSITION_RING_SIZE];
  r->frame = (u32)psx_host_frame_count();
  r->host_ms = SDL_GetTicks();
  r->loading_vblanks = cap16(loading_vblanks);
  r->cd_read = (u8)cd_read;
  r->loading = (u8)loading;
  r->accel = (u8)accel;
  ++s_load_transition_total;
}

u64 load_transition_total(void) { return s_load_transition_total; }

int load_transition_get(u64 seq, LoadTransitionRecord *out) {
  if (!out || !held(seq, s_load_transition_total, LOAD_TRANSITION_RING_SIZE)) return 0;
  *out = s_load_transitions[seq % LOAD_TRANSITION_RING_SIZE];
  return 1;
}
