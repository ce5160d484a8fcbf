// Shadow compare of one call: a recorded run, then a replay against it.
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "core/replay/lockstep_parts.h"

extern "C" {

// Records one run of a call and checks a second run against it, in the order record begin, record
// end, replay begin, replay end. g_ls_shadow_owner is 1 while recording, 2 while replaying and 0
// otherwise, and an end call in the wrong phase returns 0 and changes nothing.
static void mode_off(void) {
  psx_ls_mode_set(0);
  psx_ls_replay_active_set(0);
  g_ls_shadow_owner = 0;
}

int ls_shadow_record_begin(void) {
  if (g_ls_shadow_owner || g_ls_mode || g_ls_replay_active || lsf_armed() || ls_block_recording())
    return 0;
  ls_trace_clear();
  g_ls_shadow_saw_exception = 0;
  g_ls_shadow_owner = 1;
  psx_ls_mode_set(1);
  return 1;
}

int ls_shadow_record_end(u32 *count, int *saw_exception) {
  if (g_ls_shadow_owner != 1) return 0;
  mode_off();
  if (count) *count = g_ls_trace.n;
  if (saw_exception) *saw_exception = g_ls_shadow_saw_exception;
  return !g_ls_trace.overflow;
}

int ls_shadow_replay_begin(void) {
  if (g_ls_shadow_owner || g_ls_mode || g_ls_replay_active || g_ls_trace.overflow) return 0;
  // Rewinds without erasing the entries. The trace is shared, so no other recording may start
  // between the two runs.
  ls_replay_reset();
  g_ls_shadow_owner = 2;
  psx_ls_replay_active_set(1);
  psx_ls_mode_set(2);
  return 1;
}

int ls_shadow_replay_end(u32 *used, u32 *kind, u32 *pc, u32 *addr, u32 *expected, u32 *actual) {
  if (g_ls_shadow_owner != 2) return 0;
  mode_off();
  const LsTrace &t = g_ls_trace;
  if (used) *used = t.idx;
  if (kind) *kind = t.mismatch ? t.m_kind : 0;
  if (pc) *pc = t.m_pc;
  if (addr) *addr = t.m_addr;
  if (expected) *expected = t.m_exp;
  if (actual) *actual = t.m_act;
  // The count catches a replay that made too few accesses: 4 used of 5 recorded gives 0.
  return t.idx == t.n && !t.replay_done && !t.mismatch;
}

void ls_shadow_abort(void) {
  mode_off();
  g_ls_shadow_saw_exception = 0;
}

} // extern "C"
