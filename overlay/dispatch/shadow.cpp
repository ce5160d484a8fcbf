// Shadow comparison: the interpreter performs the call for real while its
// memory accesses are recorded, the native function replays it on a copy,
// and a disagreement routes the function to the interpreter for good. The
// fix-ups put every saved setting back when a long jump cuts a comparison
// short; the frames here hold only plain data, so nothing leaks by it.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/dispatch/dispatch.h"
#include "core/run/run.h"
#include "core/gte/gte.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/irq/irq.h"
#include "core/replay/replay.h"
#include "overlay/modules/module_parts.h"

#include <string.h>

namespace {

// What a comparison changes itself, or what the code run under it may change. Kept in static
// storage because cleanup needs it after a long jump has dropped the frame of shadow_compare.
struct Saved {
  int suppress, native_exec;
  s32 mmio_watch, phase, call_bail;
  u32 func_addr, call_counter;
  u64 suppressed;
};

int s_diff_mode;
u32 s_diff_addr;
int s_in_shadow;
// Candidate index during the native half, -1 otherwise. This is how cleanup and the thread-switch
// hook tell the two halves apart.
s32 s_replaying = -1;
// Exception setjmp epoch at the start of the comparison, against which loader_shadow_escape_fixup
// measures a jump.
u64 s_epoch;
int s_thread_switch;
Saved s_saved;
u64 s_seq;

bool ranges_overlap(const OverlayCandidate &a, const OverlayCandidate &b) {
  for (int i = 0; i < a.range_count; ++i)
    for (int j = 0; j < b.range_count; ++j)
      if ((u64)a.range_start[i] < (u64)b.range_start[j] + b.range_size[j] &&
          (u64)b.range_start[j] < (u64)a.range_start[i] + a.range_size[i])
        return true;
  return false;
}

// With a chosen address, the candidate counts if it starts there, covers it, or shares code bytes
// with a candidate listed for that address.
bool related(const OverlayCandidate &c, u32 d) {
  if (c.entry == d || candidate_covers(&c, d)) return true;
  for (s32 o = overlay_candidate_first(d); o >= 0; o = overlay_candidate_at(o)->next)
    if (ranges_overlap(*overlay_candidate_at(o), c)) return true;
  return false;
}

// The short way back for a comparison that ran to its end; phase, bail flag and counters are
// handled by replay and shadow_compare. After a long jump cleanup has to restore the lot.
void restore_after_compare(void) {
  g_ovl_native_exec = s_saved.native_exec;
  s_in_shadow = 0;
  g_ovl_irq.suppress = s_saved.suppress;
}

void flag_candidate(OverlayCandidate &c) {
  // Earlier agreements no longer count towards the 32 that shadow_gate asks for.
  c.diff_passes = 0;
  c.device_touch = 1;
}

void cleanup(void) {
  // Just an escape from the native half is held against the candidate; one from the interpreted
  // half says nothing about it. Must precede the reset of s_replaying below.
  if (s_replaying >= 0) flag_candidate(*overlay_candidate_at(s_replaying));
  gte_replay_side_effects_end();
  psx_cycle_replay_end();
  psx_icache_shadow_abort();
  ls_shadow_abort();
  ++g_ovl_count.escapes;
  if (s_replaying >= 0) {
    ++g_ovl_count.escapes_native;
    gte_precision_speculative_end();
  }
  g_shadow_mmio_watch = s_saved.mmio_watch;
  s_in_shadow = 0;
  s_replaying = -1;
  g_ovl_native_exec = s_saved.native_exec;
  g_ovl_irq.suppress = s_saved.suppress;
  g_exec_phase = s_saved.phase;
  g_psx_call_bail = s_saved.call_bail;
  g_debug_current_func_addr = s_saved.func_addr;
  g_ovl_irq.call_counter = s_saved.call_counter;
  g_ovl_irq.suppressed = s_saved.suppressed;
}

// The native function that was cut off cannot flush its own cycles any more, so they are taken
// here before its hook is dropped.
void flush_hook_escape(void) {
  if (!g_overlay_flush_pending_cycles) return;
  g_overlay_flush_pending_cycles();
  overlay_loader_set_flush_hook(nullptr);
}

// Runs the candidate on the copy; returns the native cycle count.
u64 replay(CPUState *copy, s32 index, u64 start, u32 ra, int *access_replay) {
  *access_replay = ls_shadow_replay_begin();
  // Returning `start` makes the elapsed count 0. `access_replay` tells the caller separately
  // whether the access replay was opened and has to be closed.
  if (!*access_replay || !psx_icache_shadow_replay_begin() || !psx_cycle_replay_begin(start)) return start;
  if (!gte_replay_side_effects_begin()) return psx_cycle_replay_end();
  OverlayCandidate &c = *overlay_candidate_at(index);
  // Set before any native code runs, so a jump out of it is put down to this candidate.
  s_replaying = index;
  const s32 phase = g_exec_phase;
  void (*const saved_hook)(void) = g_overlay_flush_pending_cycles;
  if (saved_hook) saved_hook();
  overlay_loader_set_flush_hook(c.owner < 4096 ? loaded_owner_flush(c.owner) : nullptr);
  g_exec_phase = 2;
  c.fn(copy);
  // A native function may return with a further target in pc. The copy follows such targets up to
  // the return address, compared without segment bits. A bail request ends the loop early, and
  // 8192 steps bound a chain that does not get there.
  for (int steps = 0; copy->pc && !g_psx_call_bail && ((copy->pc ^ ra) & 0x1FFFFFFFu) && steps < 8192; ++steps) {
    const u32 target = copy->pc;
    // Cleared first, so a non-zero pc after the call is a new target and not this one left over.
    copy->pc = 0;
    g_exec_phase = 3;
    psx_dispatch_call(copy, target, ra);
  }
  if (g_overlay_flush_pending_cycles) g_overlay_flush_pending_cycles();
  overlay_loader_set_flush_hook(saved_hook);
  s_replaying = -1;
  g_exec_phase = phase;
  gte_replay_side_effects_end();
  return psx_cycle_replay_end();
}

// `index` is written just when a difference is found.
template <typename T> bool first_diff(const T *a, const T *b, int n, int *index) {
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i]) {
      *index = i;
      return true;
    }
  return false;
}

// The first difference in the order of the kinds; 0 when none.
int compare(const CPUState &n, const CPUState &i, u64 cyc_n, u64 cyc_i, bool replay_ok, ShadowDivergence *d) {
  int k = -1;
  auto item = [&](int kind, int index, u32 vn, u32 vi) {
    d->kind = kind;
    d->index = index;
    d->reg_native = vn;
    d->reg_interp = vi;
    return kind;
  };
  // A failed access replay comes first; the trace fields already filled in by shadow_compare say
  // where it went off.
  if (!replay_ok) return item(16, -1, 0, 0);
  if (n.pc != i.pc) return item(1, -1, n.pc, i.pc);
  if (first_diff(n.gpr, i.gpr, 32, &k)) {
    d->reg = k;
    return item(2, k, n.gpr[k], i.gpr[k]);
  }
  if (n.hi != i.hi) {
    d->hi = 1;
    return item(3, -1, n.hi, i.hi);
  }
  if (n.lo != i.lo) {
    d->lo = 1;
    return item(4, -1, n.lo, i.lo);
  }
  if (first_diff(n.cop0, i.cop0, 32, &k)) return item(5, k, n.cop0[k], i.cop0[k]);
  if (first_diff(n.gte_data, i.gte_data, 32, &k)) return item(6, k, n.gte_data[k], i.gte_data[k]);
  if (first_diff(n.gte_ctrl, i.gte_ctrl, 32, &k)) return item(7, k, n.gte_ctrl[k], i.gte_ctrl[k]);
  if (n.muldiv_ready_cycle != i.muldiv_ready_cycle)
    return item(8, -1, (u32)n.muldiv_ready_cycle, (u32)i.muldiv_ready_cycle);
  if (n.gte_ready_cycle != i.gte_ready_cycle) return item(9, -1, (u32)n.gte_ready_cycle, (u32)i.gte_ready_cycle);
  // One element more than the register arrays: 33.
  if (first_diff(n.load_stall, i.load_stall, 33, &k)) return item(10, k, n.load_stall[k], i.load_stall[k]);
  if (n.load_sink != i.load_sink) return item(11, -1, n.load_sink, i.load_sink);
  if (n.last_load_reg != i.last_load_reg) return item(12, -1, n.last_load_reg, i.last_load_reg);
  if (n.pending_load_reg != i.pending_load_reg) return item(13, -1, n.pending_load_reg, i.pending_load_reg);
  if (n.pending_latency != i.pending_latency) return item(14, -1, n.pending_latency, i.pending_latency);
  // Elapsed cycles, not clock readings, and compared last, so kind 15 means that everything before
  // it agreed. The values here are cut to 32 bits; shadow_compare also stores both counts in the
  // cycle fields.
  if (cyc_n != cyc_i) return item(15, -1, (u32)cyc_n, (u32)cyc_i);
  return 0;
}

void capture_detail(u32 entry, const CPUState &n, const CPUState &i) {
  ShadowDetail &det = *shadow_detail();
  // Keeps the first divergence and ignores later ones until the capture flag is cleared.
  if (det.captured) return;
  det.captured = 1;
  det.addr = entry;
  memcpy(det.native, n.gpr, sizeof n.gpr);
  memcpy(det.interp, i.gpr, sizeof i.gpr);
  // Slots 32 and 33, behind the 32 general registers, hold hi and lo.
  det.native[32] = n.hi;
  det.native[33] = n.lo;
  det.interp[32] = i.hi;
  det.interp[33] = i.lo;
}

} // namespace

int shadow_active(void) { return s_in_shadow; }
s32 shadow_replaying(void) { return s_replaying; }
int shadow_diff_mode(void) { return s_diff_mode; }

void shadow_reset(void) {
  s_diff_mode = 0;
  s_diff_addr = 0;
  s_in_shadow = 0;
  s_replaying = -1;
  s_thread_switch = 0;
  s_seq = 0;
  shadow_records_reset();
}

int overlay_loader_set_diff_mode(int on) { return s_diff_mode = on ? 1 : 0; }
void overlay_loader_set_diff_addr(u32 address) { s_diff_addr = address & 0x1FFFFFFFu; }

// Decides how a call is made: natively, by comparison, or by the interpreter alone. Range mode,
// where a function is entered at `pc`, has no comparison and falls back on the interpreter.
int shadow_gate(s32 index, u32 pc, int range_mode) {
  if (!s_diff_mode) return SHADOW_GATE_NATIVE;
  const OverlayCandidate &c = *overlay_candidate_at(index);
  const bool high = pc >= 0x10000u;
  if (!range_mode) {
    // Code below 0x10000 is not compared, and a comparison does not start inside another, since
    // there is just one set of saved state.
    if (!high || s_in_shadow) return SHADOW_GATE_NATIVE;
    // After 32 agreements in a row the candidate runs natively; a divergence sets the count back
    // to 0. With a chosen address there is no such limit.
    if (s_diff_addr == 0) return c.diff_passes < 32 ? SHADOW_GATE_COMPARE : SHADOW_GATE_NATIVE;
    return related(c, s_diff_addr) ? SHADOW_GATE_COMPARE : SHADOW_GATE_NATIVE;
  }
  // The same threshold as above: while passes are at 31 or fewer, the candidate is not yet trusted
  // to be entered midway.
  const bool interp = s_diff_addr == 0 ? high && c.diff_passes <= 31 : high && related(c, s_diff_addr);
  if (!interp) return SHADOW_GATE_NATIVE;
  ++g_ovl_count.diff_gated;
  return SHADOW_GATE_INTERP;
}

// Returns 0 when nothing was run, so the caller still has to make the call, and 1 when the
// interpreter has made it. The guest goes on with the interpreted result even after a divergence.
int shadow_compare(CPUState *cpu, s32 index, u32 pc) {
  if (psx_get_in_exception()) {
    ++g_ovl_count.diff_gated;
    return 0;
  }
  s_in_shadow = 1;
  s_epoch = psx_exception_setjmp_epoch();
  // Must be taken before the lines below change the settings, or the fix-ups would put back the
  // changed values.
  s_saved = {g_ovl_irq.suppress, g_ovl_native_exec, g_shadow_mmio_watch, g_exec_phase, g_psx_call_bail,
             g_debug_current_func_addr, g_ovl_irq.call_counter, g_ovl_irq.suppressed};
  g_ovl_irq.suppress = 1;
  g_ovl_native_exec = 0;
  s_thread_switch = 0;

  // The native half starts from this copy, so it has to be made before the interpreter changes the
  // registers. After the replay it holds the native result.
  CPUState before = *cpu;
  const u64 start = psx_get_cycle_count();
  const u32 ra = cpu->gpr[31];
  u32 trace_ops = 0;
  int device = 0, good = 0;
  if (psx_icache_shadow_record_begin() && ls_shadow_record_begin()) {
    psx_run_guest(cpu, pc, ra);
    good = ls_shadow_record_end(&trace_ops, &device);
  } else {
    // The call is real and has to happen even if recording cannot start; `good` stays 0 and the
    // comparison is skipped.
    psx_run_guest(cpu, pc, ra);
  }
  ++g_ovl_count.shadow_calls;
  const u64 seq = ++s_seq;
  const CPUState interp = *cpu;
  const u64 end_interp = psx_get_cycle_count();
  // A device access could not be repeated without a second effect, so the interpreted result
  // stands and no verdict is given on the candidate.
  if (!good || device) {
    ++g_ovl_count.skipped_device;
    psx_icache_shadow_abort();
    restore_after_compare();
    return 1;
  }

  int access_replay = 0;
  // Both halves count from the same start cycle, which makes their elapsed times comparable.
  const u64 end_native = replay(&before, index, start, ra, &access_replay);
  psx_icache_shadow_replay_end();
  ShadowDivergence d{};
  d.reg = -1;
  d.ram_off = -1;
  int replay_ok = 0;
  if (access_replay) {
    u32 kind = 0;
    replay_ok = ls_shadow_replay_end(&d.replay_ops, &kind, &d.trace_pc, &d.trace_addr, &d.trace_expected,
                                     &d.trace_actual);
    d.trace_kind = (s32)kind;
  }
  psx_icache_shadow_abort();
  // Back to the values from before the comparison, so that the replay leaves no mark on them,
  // including a bail flag raised by loader_shadow_thread_switch_bail.
  g_ovl_irq.suppressed = s_saved.suppressed;
  g_debug_current_func_addr = s_saved.func_addr;
  g_psx_call_bail = s_saved.call_bail;
  g_ovl_irq.call_counter = s_saved.call_counter;

  OverlayCandidate &c = *overlay_candidate_at(index);
  const int kind = compare(before, interp, end_native - start, end_interp - start, replay_ok != 0, &d);
  if (kind == 0 && !s_thread_switch) {
    // Stops at 32, the value at which shadow_gate begins to choose the native function.
    if (c.diff_passes < 32) ++c.diff_passes;
    restore_after_compare();
    return 1;
  }
  if (s_thread_switch) { // the switch cut the replay short: what differs follows from it
    d = ShadowDivergence{};
    d.kind = 18;
    d.index = -1;
    d.reg = -1;
    d.ram_off = -1;
  }
  flag_candidate(c);
  ++g_ovl_count.divergences;
  // A thread switch during the replay also blacklists the candidate; other divergences just flag
  // it.
  if (s_thread_switch && candidate_blacklist(&c)) {
    loader_log("blacklist shadow scheduler divergence 0x%08X", c.entry);
  }
  capture_detail(c.entry, before, interp);
  d.seq = seq;
  d.addr = c.entry;
  d.cycle_native = end_native - start;
  d.cycle_interp = end_interp - start;
  d.trace_ops = trace_ops;
  shadow_records_add(&d);
  restore_after_compare();
  return 1;
}

void loader_shadow_escape_fixup(u64 epoch) {
  flush_hook_escape();
  // A jump to a point set up inside the comparison leaves it running. With s_epoch 5, epoch 6
  // changes nothing, while 5 or 4 leaves the comparison and needs the cleanup.
  if (s_in_shadow && epoch <= s_epoch) cleanup();
}

void loader_shadow_scheduler_escape_fixup(void) {
  flush_hook_escape();
  // The scheduler's jump carries no epoch to test, so a comparison under way is ended in any case.
  if (s_in_shadow) cleanup();
}

// Returns 0 outside the native half, as the interpreted half is the real run and may switch
// threads. In the native half it raises the bail flag, which ends the loop in replay, and notes
// the switch for shadow_compare.
int loader_shadow_thread_switch_bail(void) {
  if (!s_in_shadow || s_replaying < 0) return 0;
  s_thread_switch = 1;
  g_psx_call_bail = 1;
  return 1;
}

void overlay_loader_get_shadow_summary(u64 *calls, u64 *divergences, u32 *detail_addr) {
  if (calls) *calls = g_ovl_count.shadow_calls;
  if (divergences) *divergences = g_ovl_count.divergences;
  // Address 0 means that no divergence has been captured yet.
  if (detail_addr) *detail_addr = shadow_detail()->captured ? shadow_detail()->addr : 0;
}
