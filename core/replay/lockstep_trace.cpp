// The lockstep access trace: the bus hooks that record and replay it.
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "core/replay/lockstep_parts.h"
#include "core/irq/irq.h"

#include <string.h>

// Holds the one access trace that the lockstep comparisons share, and the bus hooks that work on
// it. In mode 1 the hooks append each access; in mode 2 they answer reads from the trace and check
// writes against it; otherwise they leave accesses alone. A difference or a missing entry is
// marked in the trace for the replaying code to find.
s32 g_ls_dirty_observe = 0;
LsTrace g_ls_trace;
u8 g_ls_shadow_saw_exception = 0;

extern "C" {

void ls_replay_reset(void) {
  LsTrace &t = g_ls_trace;
  t.idx = 0;
  t.mismatch = t.replay_done = 0;
  t.m_kind = t.m_pc = t.m_addr = t.m_exp = t.m_act = 0;
}

void ls_trace_clear(void) {
  g_ls_trace.n = 0;
  g_ls_trace.overflow = 0;
  ls_replay_reset();
}

u32 ls_trace_head(LsEntry *out) {
  const u32 n = g_ls_trace.n < LS_DIV_TRACE ? g_ls_trace.n : LS_DIV_TRACE;
  memcpy(out, g_ls_trace.entries, n * sizeof(LsEntry));
  return n;
}

static void append(u8 write, int size, u32 addr, u32 value) {
  LsTrace &t = g_ls_trace;
  // Access 65,537 is dropped and sets the flag, which makes the shadow and function comparisons
  // give up the recording.
  if (t.n >= LS_TRACE_CAP) {
    t.overflow = 1;
    return;
  }
  t.entries[t.n++] = LsEntry{write, (u8)size, addr, value};
}

static void hold(u32 kind, u32 addr, u32 expected, u32 actual) {
  LsTrace &t = g_ls_trace;
  // Only the first difference is kept, since later ones may merely follow from it.
  if (t.mismatch) return;
  t.mismatch = 1;
  t.m_kind = kind;
  t.m_pc = t.cur_pc;
  t.m_addr = addr;
  t.m_exp = expected;
  t.m_act = actual;
}

// The next entry to replay, or null (and the missing mark) when all are used.
static const LsEntry *next_entry(void) {
  LsTrace &t = g_ls_trace;
  if (t.idx >= t.n) {
    t.replay_done = 1;
    return nullptr;
  }
  return &t.entries[t.idx];
}

static u32 trace_read(u32 addr, int size, u32 value) {
  if (g_ls_mode == 1) {
    append(0, size, addr, value);
    return value;
  }
  if (g_ls_mode != 2) return value;
  const LsEntry *e = next_entry();
  if (!e) return 0;
  // The index stays on the differing entry. The two held addresses are equal when only size or
  // direction differs, as for a 4-byte read against a recorded 2-byte one.
  if (e->write || e->size != size || e->addr != addr) {
    hold(1, addr, addr, e->addr);
    return 0;
  }
  ++g_ls_trace.idx;
  // The recorded value is returned, not the one passed in, because the recorded run may have
  // changed memory since.
  return e->value;
}

static void trace_write(u32 addr, int size, u32 value) {
  if (g_ls_mode == 1) {
    append(1, size, addr, value);
    return;
  }
  if (g_ls_mode != 2) return;
  const LsEntry *e = next_entry();
  if (!e) return;
  if (!e->write || e->size != size || e->addr != addr) {
    hold(2, addr, addr, e->addr);
    return;
  }
  // Address and size matched, so the entry counts as used even if its value differs.
  ++g_ls_trace.idx;
  if (e->value != value) hold(3, addr, value, e->value);
}

// Every interrupt check lowers the count: none may stay quiet meanwhile.
void ls_suppress_begin(void) {
  psx_irq_quiet_close();
  ++g_ls_suppress_record;
}

void ls_suppress_end(void) {
  if (g_ls_suppress_record > 0) --g_ls_suppress_record;
}

static void trace_exception_entry(void) {
  if (lsf_armed()) lsf_note_irq();
  // Noted only in the recording phase; ls_shadow_record_end hands it to the caller.
  if (g_ls_shadow_owner == 1) g_ls_shadow_saw_exception = 1;
}

static const PsxLockstepRecorder s_recorder = {trace_read, trace_write, trace_exception_entry, ls_func_enter_armed,
                                               ls_func_exit_armed};

// In place before main, like the rest of the machine's tables.
static struct LockstepRecorderInstall {
  LockstepRecorderInstall() { psx_lockstep_recorder_install(&s_recorder); }
} s_recorder_install;

} // extern "C"
