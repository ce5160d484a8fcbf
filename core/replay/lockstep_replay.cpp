// The interpreter run that the block and function comparisons replay.
#include "core/cpu/cpu.h"
#include "core/interp/interp.h"
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "core/replay/lockstep_parts.h"

// Runs the interpreter from a saved CPU state with the bus in replay mode, so that accesses are
// answered from and checked against the recorded trace. The callers read the outcome from the
// result and from the marks left in the trace.
extern "C" void ls_interp_replay(CPUState *s, const CPUState *snapshot, u32 start, u32 target,
                                 u32 cap, int need_all_entries, LsReplayResult *out) {
  // The caller's refusal record survives the replay.
  const u8 seen = g_unsupported_seen;
  const u32 bad_pc = g_unsupported_pc, bad_insn = g_unsupported_insn;
  const char *const reason = g_unsupported_reason;
  *s = *snapshot;
  // Cleared so that a flag seen after a step comes from this replay.
  g_unsupported_seen = 0;
  ls_replay_reset();
  psx_ls_mode_set(2);
  psx_ls_replay_active_set(1);

  LsTrace &t = g_ls_trace;
  *out = LsReplayResult{};
  u32 pc = start;
  while (out->steps < cap && pc != 0) {
    t.cur_pc = pc;
    const u32 word = fetch_word(pc);
    u32 next = pc + 4;
    const int moved = exec_one_fetched(s, pc, word, &next);
    ++out->steps;
    if (g_unsupported_seen) {
      out->unsupported = 1;
      out->unsupported_word = word;
      break;
    }
    pc = moved ? s->pc : next;
    if (t.mismatch || t.replay_done) break;
    // Tested after the step, so a block whose next leader is its own start still runs once.
    if (psx_same_pc(pc, target) && (!need_all_entries || t.idx >= t.n)) break;
  }
  out->pc = pc;
  out->reached = psx_same_pc(pc, target);

  psx_ls_mode_set(0);
  psx_ls_replay_active_set(0);
  g_unsupported_seen = seen;
  g_unsupported_pc = bad_pc;
  g_unsupported_insn = bad_insn;
  g_unsupported_reason = reason;
}
