#include "debug/recording/dirty_break.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "debug/recording/frame_history.h"

namespace {

DirtyBreakState s_break;

struct CycWatch {
  int armed;
  u32 anchor, end;
  bool in_region;
  u64 region_start;
  u32 hits, max_hits = 16;
  u32 last_phys = 0xFFFFFFFFu;
  u64 last_cycle = ~0ull;
  CycWatchHit ring[CYC_WATCH_RING];
} s_cyc;

void cyc_watch_step(u32 pc) {
  const u32 phys = pc & 0x1FFFFFFFu;
  const u64 now = psx_get_cycle_count();
  if (phys == s_cyc.last_phys && now == s_cyc.last_cycle) return;
  s_cyc.last_phys = phys;
  s_cyc.last_cycle = now;
  if (s_cyc.end) {
    if (!s_cyc.in_region) {
      if (phys == s_cyc.anchor) {
        s_cyc.in_region = true;
        s_cyc.region_start = now;
      }
      return;
    }
    if (phys != s_cyc.end) return;
    s_cyc.ring[s_cyc.hits % CYC_WATCH_RING] = {s_cyc.hits, phys, now - s_cyc.region_start};
    ++s_cyc.hits;
    s_cyc.in_region = false;
    if (s_cyc.hits >= s_cyc.max_hits) s_cyc.armed = 0;
    return;
  }
  if (phys != s_cyc.anchor) return;
  if (s_cyc.hits < s_cyc.max_hits) {
    s_cyc.ring[s_cyc.hits % CYC_WATCH_RING] = {s_cyc.hits, phys, now};
    ++s_cyc.hits;
  }
  if (s_cyc.hits >= s_cyc.max_hits) s_cyc.armed = 0;
}

} // namespace

void dirty_break_arm(u32 lo, u32 hi) {
  const u64 hits = s_break.hits;
  s_break = DirtyBreakState{};
  s_break.hits = hits;
  s_break.lo = lo;
  s_break.hi = hi;
  s_break.active = 1;
}

void dirty_break_clear(void) { s_break.active = 0; }
const DirtyBreakState *dirty_break_state(void) { return &s_break; }

void cyc_watch_arm(u32 anchor_phys, u32 end_phys, u32 max_hits) {
  s_cyc.anchor = anchor_phys;
  s_cyc.end = end_phys;
  s_cyc.max_hits = max_hits;
  s_cyc.hits = 0;
  s_cyc.in_region = false;
  s_cyc.last_phys = 0xFFFFFFFFu;
  s_cyc.last_cycle = ~0ull;
  s_cyc.armed = 1;
}

void cyc_watch_clear(void) {
  cyc_watch_arm(0, 0, 0);
  s_cyc.armed = 0;
}

int cyc_watch_armed(void) { return s_cyc.armed; }
u32 cyc_watch_hits(void) { return s_cyc.hits; }
const CycWatchHit *cyc_watch_hit(u32 index) {
  return index < s_cyc.hits && index < CYC_WATCH_RING ? &s_cyc.ring[index] : nullptr;
}

int debug_server_dirty_break_maybe_pause(u32 pc, const CPUState *cpu) {
  if (s_cyc.armed) cyc_watch_step(pc);
  if (!s_break.active || pc < s_break.lo || pc >= s_break.hi) return 0;
  s_break.active = 0;
  ++s_break.hits;
  s_break.target = pc;
  s_break.ra = cpu ? cpu->gpr[31] : 0;
  s_break.a0 = cpu ? cpu->gpr[4] : 0;
  s_break.a1 = cpu ? cpu->gpr[5] : 0;
  s_break.a2 = cpu ? cpu->gpr[6] : 0;
  s_break.a3 = cpu ? cpu->gpr[7] : 0;
  s_break.sp = cpu ? cpu->gpr[29] : 0;
  s_break.frame = static_cast<u32>(debug_frame_count());
  return 1;
}
