// The dispatcher: for a guest call into run-time code, the first candidate
// whose code still matches RAM runs natively; everything else is a miss the
// caller interprets.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"

#include "core/cpu/cpu.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "overlay/modules/module_parts.h"

namespace {

int interpreted(void) {
  ++g_ovl_count.interp_dispatches;
  return 0;
}

bool lazy_wanted(u32 a, s32 *range) {
  if (!g_psx_cps_mode) return true;
  *range = overlay_find_by_range(a);
  if (*range < 0) return true;
  return overlay_candidate_at(*range)->device_touch && lazy_entry_recorded(a);
}

// Steps 9-11 for an accepted candidate.
int run_accepted(CPUState *cpu, s32 c, u32 pc, int range_mode) {
  const OverlayCandidate &cand = *overlay_candidate_at(c);
  const u32 a = pc & 0x1FFFFFFFu;
  if (cand.device_touch) {
    if (range_mode) probe_set_outcome(a, 3);
    return interpreted();
  }
  if (range_mode && shadow_replaying() == c) return native_run(cpu, c, pc, 1);
  switch (shadow_gate(c, pc, range_mode)) {
  case SHADOW_GATE_COMPARE:
    return shadow_compare(cpu, c, pc);
  case SHADOW_GATE_INTERP:
    if (range_mode) probe_set_outcome(a, 5);
    return interpreted();
  default:
    break;
  }
  if (!g_ovl_native_exec || overlay_native_blocked(cand.entry) || (range_mode && overlay_native_blocked(a))) {
    if (range_mode) probe_set_outcome(a, 4);
    ++g_ovl_count.would_run;
    return interpreted();
  }
  if (range_mode) probe_set_outcome(a, 2);
  return native_run(cpu, c, pc, range_mode);
}

} // namespace

int loader_dispatch(CPUState *cpu, u32 pc) {
  if (!g_ovl_initialised) return 0;
  const u32 a = pc & 0x1FFFFFFFu;
  const int zone = dispatch_in_load_zone(a);
  if (zone && miss_cache_hit(a)) return interpreted();
  bool lazy_allowed = true;
  for (;;) {
    const s32 first = overlay_candidate_first(a);
    s32 range = -1;
    bool range_looked = false;
    if (first < 0 && zone) {
      range_looked = g_psx_cps_mode != 0;
      if (lazy_wanted(a, &range) && lazy_allowed && overlay_modules_try_load_region(a)) {
        lazy_allowed = false;
        continue;
      }
    }
    if (first < 0 && g_psx_cps_mode) {
      if (!range_looked) range = overlay_find_by_range(a);
      probe_step6(a, range);
      if (range >= 0) {
        int matched = -1;
        const int ok = range_validate(range, a, 1, &matched);
        probe_set_matched(a, matched);
        if (ok) return run_accepted(cpu, range, pc, 1);
        probe_set_outcome(a, 1);
      }
    } else {
      for (s32 c = first; c >= 0; c = overlay_candidate_at(c)->next)
        if (candidate_accept(c)) return run_accepted(cpu, c, pc, 0);
    }
    if (lazy_allowed && zone && overlay_modules_try_load_region(a)) {
      lazy_allowed = false;
      continue;
    }
    if (zone) miss_cache_store(a);
    return interpreted();
  }
}

int loader_call_native(CPUState *cpu, u32 target) {
  if (!g_ovl_initialised || !g_ovl_native_exec) return 0;
  const u32 a = target & 0x1FFFFFFFu;
  if (overlay_candidate_first(a) < 0 && !lazy_entry_recorded(a)) return 0;
  const int fp = overlay_fp_enabled();
  u32 before[OVERLAY_REGS_SNAP_WORDS];
  if (fp) overlay_regs_snap(before, cpu);
  const s32 depth = g_call_unit_depth;
  if (overlay_unit_defer_enabled()) ++g_call_unit_depth;
  const int handled = loader_dispatch(cpu, target);
  g_call_unit_depth = depth;
  if (fp && handled) overlay_fp_log(target, before, cpu, 1);
  return handled;
}
