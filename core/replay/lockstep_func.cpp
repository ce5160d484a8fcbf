// Function lockstep: a compiled function armed at its dispatch, recorded from
// its first block leader and replayed whole by the interpreter at its exit.
#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "core/replay/lockstep_parts.h"
#include "core/diag/diag.h"
#include "core/hooks/host_frames/host_frames.h"

namespace {
// Checks a whole compiled function call against the interpreter. Entry arms one call inside the
// frame window, the first block leader after it saves the CPU state and starts the trace, and the
// exit stops the trace and either counts why the call was skipped or replays it. The comparison
// looks at the bus accesses first, then the final pc, then the registers. The first difference is
// held for the JSON report and stops further calls from being armed.
struct FuncDiv {
  u8 found;
  u32 kind, frame, entry, pc, addr, interp_expected, compiled_actual, reg;
  u64 segments_checked, skipped_irq, skipped_overflow, skipped_unhandled, skipped_conflict,
      skipped_disabled;
  u32 trace_ops, replay_ops, steps;
};
} // namespace

static u32 s_lsf_frame_lo, s_lsf_frame_hi;
static int s_lsf_record_only;
static int s_lsf_active, s_lsf_saw_irq, s_lsf_recording;
// The dispatch entry stays as given at entry and is matched against the exit; s_lsf_entry is
// replaced by the first leader's address, where the replay starts.
static u32 s_lsf_entry, s_lsf_dispatch_entry, s_lsf_frame;
static CPUState s_lsf_R0, s_lsf_scratch;
static FuncDiv s_lsf_div;
static LsEntry s_lsf_div_trace[LS_DIV_TRACE];
static u32 s_lsf_div_trace_n, s_lsf_div_idx;

// Indexed by the kind passed to hold(), so the order must match the numbers used in
// lsf_replay_and_compare.
static const char *const kFuncKinds[] = {"none",       "gpr",        "hi",          "lo",
                                         "pc",         "write-val",  "read-addr",   "write-addr",
                                         "trace-exhausted", "trace-leftover", "path-cap", "unsupported"};
static const u32 kFuncKindsCount = sizeof kFuncKinds / sizeof *kFuncKinds;

static const u32 kStepCap = 250000;

static void hold(u32 kind, u32 pc, u32 addr, u32 expected, u32 actual, u32 reg, u32 frame,
                 u32 entry, u32 steps) {
  FuncDiv &d = s_lsf_div;
  const LsTrace &t = g_ls_trace;
  d.found = 1;
  d.kind = kind;
  d.frame = frame;
  d.entry = entry;
  d.pc = pc;
  d.addr = addr;
  d.interp_expected = expected;
  d.compiled_actual = actual;
  d.reg = reg;
  d.trace_ops = t.n;
  d.replay_ops = t.idx;
  d.steps = steps;
  // The head of the trace is copied because the trace is shared and a later recording overwrites
  // it.
  s_lsf_div_trace_n = ls_trace_head(s_lsf_div_trace);
  s_lsf_div_idx = t.idx;
}

static void lsf_replay_and_compare(const CPUState *after, u32 frame, u32 entry) {
  // Saved around the replay, so that these debug values still describe the compiled run
  // afterwards.
  const u32 store_pc = g_debug_last_store_pc, func = g_debug_current_func_addr;
  const u32 target = after->pc;
  LsReplayResult r;
  // All entries are required here, so a replay that passes through the return address with
  // accesses still to come keeps running.
  ls_interp_replay(&s_lsf_scratch, &s_lsf_R0, entry, target, kStepCap, 1, &r);
  g_debug_last_store_pc = store_pc;
  g_debug_current_func_addr = func;
  ++s_lsf_div.segments_checked;
  if (s_lsf_div.found) return;

  const LsTrace &t = g_ls_trace;
  const CPUState &s = s_lsf_scratch;
  // Tested first because a refused instruction cuts the run short, which would make the later
  // checks fail for that reason alone. The instruction word is held as the actual value.
  if (r.unsupported) {
    hold(11, t.cur_pc, 0, 0, r.unsupported_word, 0, frame, entry, r.steps);
  } else if (t.mismatch) {
    // Trace kinds 1, 2 and 3 become table indices 6, 7 and 5.
    const u32 k = t.m_kind == 1 ? 6 : t.m_kind == 2 ? 7 : t.m_kind == 3 ? 5 : 8;
    hold(k, t.m_pc, t.m_addr, t.m_exp, t.m_act, 0, frame, entry, r.steps);
  } else if (t.replay_done) {
    // No entry differed, but the interpreter made an access beyond the recorded ones.
    hold(8, t.cur_pc, 0, t.n, t.idx, 0, frame, entry, r.steps);
  } else if (!r.reached) {
    hold(10, r.pc, 0, target, r.pc, 0, frame, entry, r.steps);
  } else if (t.idx < t.n) {
    // The replay does not stop at the target while entries remain, so this case needs a run that
    // the step cap or a zero pc ended exactly there.
    hold(9, r.pc, 0, t.n, t.idx, 0, frame, entry, r.steps);
  } else if (r.pc != target) {
    // Reaching the target compares only 29 address bits; this full comparison tells 0x00012340
    // from 0x80012340.
    hold(4, r.pc, 0, r.pc, target, 0, frame, entry, r.steps);
  } else {
    // Starts at 1 because register 0 is constant zero on MIPS. Only the lowest-numbered differing
    // register is held.
    for (u32 i = 1; i < 32; ++i) {
      if (s.gpr[i] != after->gpr[i]) {
        hold(1, r.pc, 0, s.gpr[i], after->gpr[i], i, frame, entry, r.steps);
        return;
      }
    }
    if (s.hi != after->hi)
      hold(2, r.pc, 0, s.hi, after->hi, 0, frame, entry, r.steps);
    else if (s.lo != after->lo)
      hold(3, r.pc, 0, s.lo, after->lo, 0, frame, entry, r.steps);
  }
}

extern "C" {

int lsf_armed(void) { return s_lsf_active; }
void lsf_note_irq(void) { s_lsf_saw_irq = 1; }

void lsf_at_leader(u32 pc, CPUState *cpu) {
  // Later leaders of the same call return here, so the snapshot stays that of the first one.
  if (!cpu || s_lsf_recording || s_lsf_div.found || g_ls_mode != 0) return;
  s_lsf_R0 = *cpu;
  // Puts the address in the cached RAM segment: 0x00012340 becomes 0x80012340.
  s_lsf_entry = pc | 0x80000000u;
  ls_trace_clear();
  s_lsf_recording = 1;
  psx_ls_mode_set(1);
}

// Stays on for an active call even when the window is closed in the middle of it, so that its exit
// can still end the recording.
static void note_on(void) { g_ls_func_on = s_lsf_frame_hi != 0 || s_lsf_active; }

void ls_func_set_window(u32 lo, u32 hi) {
  s_lsf_frame_lo = lo;
  s_lsf_frame_hi = hi;
  note_on();
}

void ls_func_set_record_only(int on) { s_lsf_record_only = on != 0; }

void ls_func_enter_armed(u32 pc, CPUState *cpu) {
  if (!cpu || s_lsf_frame_hi == 0 || s_lsf_div.found) return;
  FuncDiv &d = s_lsf_div;
  const u32 frame = (u32)psx_host_frame_count();
  // The first matching reason is the one counted. A function entered while another is being
  // followed counts as a conflict; code outside the followed RAM range is not counted at all.
  if (g_ls_replay_active || g_ls_mode != 0 || s_lsf_active) {
    ++d.skipped_conflict;
  } else if (psx_get_in_exception()) {
    ++d.skipped_irq;
  } else if (frame < s_lsf_frame_lo || frame > s_lsf_frame_hi) {
    ++d.skipped_disabled;
  } else if (ls_in_ram_code(pc)) {
    s_lsf_entry = s_lsf_dispatch_entry = pc;
    s_lsf_frame = frame;
    s_lsf_saw_irq = 0;
    s_lsf_recording = 0;
    s_lsf_active = 1;
    note_on();
  }
}

void ls_func_exit_armed(u32 pc, CPUState *cpu, int completed) {
  if (!s_lsf_active) return;
  FuncDiv &d = s_lsf_div;
  // Recording must be off before the replay, which sets the bus mode itself.
  psx_ls_mode_set(0);
  s_lsf_active = 0;
  note_on();
  const int recorded = s_lsf_recording;
  s_lsf_recording = 0;
  // An exit for another function also ends the active recording and counts as a conflict. After
  // that the tests go from a call that was never recorded or not completed, through an interrupt,
  // to a trace that overflowed.
  if (pc != s_lsf_dispatch_entry)
    ++d.skipped_conflict;
  else if (!recorded || !completed || !cpu)
    ++d.skipped_unhandled;
  else if (s_lsf_saw_irq)
    ++d.skipped_irq;
  else if (g_ls_trace.overflow)
    ++d.skipped_overflow;
  else if (s_lsf_record_only)
    ++d.segments_checked;
  else
    lsf_replay_and_compare(cpu, s_lsf_frame, s_lsf_entry);
}

int ls_get_func_json(char *buf, int size) {
  const FuncDiv &d = s_lsf_div;
  LsOut o;
  ls_out_init(&o, buf, size);
  ls_out_printf(&o,
                "{\"found\":%u,\"kind\":\"%s\",\"frame\":%u,\"entry\":\"0x%08X\",\"pc\":\"0x%08X\","
                "\"addr\":\"0x%08X\",\"interp_expected\":\"0x%08X\",\"compiled_actual\":\"0x%08X\","
                "\"reg\":%u,\"segments_checked\":%llu,\"skipped_irq\":%llu,\"skipped_overflow\":%llu,"
                "\"skipped_unhandled\":%llu,\"skipped_conflict\":%llu,\"skipped_disabled\":%llu,"
                "\"window\":[%u,%u],\"trace_ops\":%u,\"replay_ops\":%u,\"steps\":%u,\"div_idx\":%u,",
                (unsigned)d.found, ls_kind_name(kFuncKinds, kFuncKindsCount, d.kind), d.frame, d.entry, d.pc,
                d.addr, d.interp_expected, d.compiled_actual, d.reg,
                (unsigned long long)d.segments_checked, (unsigned long long)d.skipped_irq,
                (unsigned long long)d.skipped_overflow, (unsigned long long)d.skipped_unhandled,
                (unsigned long long)d.skipped_conflict, (unsigned long long)d.skipped_disabled,
                s_lsf_frame_lo, s_lsf_frame_hi, d.trace_ops, d.replay_ops, d.steps, s_lsf_div_idx);
  // An entry takes up to 23 characters, so 48 of them need about 1,100 bytes beyond the fixed
  // fields; a smaller buffer shows fewer.
  ls_out_trace(&o, s_lsf_div_trace, s_lsf_div_trace_n);
  ls_out_printf(&o, "}");
  return o.len;
}

} // extern "C"
