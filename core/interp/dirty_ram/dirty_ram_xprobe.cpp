// The interpreted/translated boundary probe.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/dirty_ram/dirty_ram_text.h"
#include "core/interp/dirty_ram/dirty_ram_xprobe.h"

#include "core/cpu/cpu.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "platform/env/env.h"
#include "platform/fatal_halt/fatal_halt.h"
#include "platform/stack/stack.h"

namespace {

const u32 kProbed[] = {0x8001A954u, 0x8001C1ACu, 0x8001C4C0u, 0x80046264u, 0x8004630Cu, 0x8004DFA0u};
// Indexes the names in op_name, so every record made here prints as RES.
const u8 kCallOp = 6;

XprobeSummary s_sum[XPROBE_SUMMARIES];
u64 s_sum_seq = 0;
XprobeDetail s_det[XPROBE_DETAILS];
u64 s_det_seq = 0;
// The frame being summed (all ones before the first note) and its sums.
XprobeSummary s_cur = {0xFFFFFFFFu, 0, 0, 0, 0, 0, 0};
u64 s_cur_first_cycle = 0;
// Sequence number of the summed frame's first detail record, from which the report works out where
// its last list begins.
u64 s_cur_first_det = 0;
u32 s_first_depth_frame = 0;
u64 s_first_depth_cycle = 0;
// Latched by the first note that sees a non-zero depth; arming the probe again does not reset it.
int s_first_depth_seen = 0;
int s_tripped = 0;
int s_thresholds_read = 0;
int s_frame_trip = 0, s_stk_kb_trip = 0, s_warmup = 0;

void read_thresholds() {
  // The environment is read once, at the first probed note. Arming sets the same flag, so
  // thresholds given by a caller are not overwritten later.
  if (s_thresholds_read) return;
  s_thresholds_read = 1;
  s_frame_trip = psx_env_int("PSX_XPROBE_FRAME_TRIP", 0);
  s_stk_kb_trip = psx_env_int("PSX_XPROBE_STK_KB", 0);
  s_warmup = psx_env_int("PSX_XPROBE_WARMUP", 0);
}

void push_summary() {
  if (s_cur.frame == 0xFFFFFFFFu) return;
  XprobeSummary s = s_cur;
  // The span runs up to the moment of the push, which is the first note of the next noted frame or
  // a report, not the end of the frame itself.
  s.cycles = psx_cycle_count - s_cur_first_cycle;
  // A copy is stored and s_cur stays open, so a frame pushed by a report goes on counting.
  s_sum[s_sum_seq++ % XPROBE_SUMMARIES] = s;
}

bool probed(u32 target) {
  for (const u32 t : kProbed)
    if (t == target) return true;
  return false;
}

const char *op_name(u8 op) {
  static const char *const kNames[] = {"JAL", "JALR", "JR", "J", "DD", "BR", "RES"};
  return op < 7 ? kNames[op] : "?";
}

void detail(DirtyRamText &o, const XprobeDetail &d, bool first, bool irq) {
  dirty_ram_text_put(&o,
                     "%s{\"f\":%u,\"cyc\":%llu,\"op\":\"%s\",\"site\":%u,\"src\":\"0x%08X\",\"tgt\":\"0x%08X\","
                     "\"ds\":\"0x%08X\",\"sp\":\"0x%08X\",\"ra\":\"0x%08X\",\"d\":%u,\"stk\":%u",
                     first ? "" : ",", d.frame, (unsigned long long)d.cycle, op_name(d.op), d.site, d.src, d.tgt, d.ds,
                     d.sp, d.ra, d.depth, d.stack_kb);
  if (irq) dirty_ram_text_put(&o, ",\"ist\":\"0x%X\",\"imk\":\"0x%X\"", d.i_stat, d.i_mask);
  dirty_ram_text_put(&o, "}");
}

} // namespace

extern "C" void dirty_ram_xprobe_arm(int frame_trip, int stk_kb, int warmup) {
  s_thresholds_read = 1;
  s_frame_trip = frame_trip;
  s_stk_kb_trip = stk_kb;
  s_warmup = warmup;
  s_tripped = 0;
}

extern "C" void dirty_ram_xprobe_call_note(CPUState *cpu, u32 target, u32 link, int after) {
  if (!probed(target)) return;
  read_thresholds();
  const u32 frame = (u32)psx_host_frame_count();
  if (frame != s_cur.frame) {
    push_summary();
    s_cur = XprobeSummary{frame, 1, 0, 0, 0, 0, 0};
    s_cur_first_cycle = psx_cycle_count;
    // Taken before this note's own record is stored, so it is the number that record is about to
    // get.
    s_cur_first_det = s_det_seq;
  } else {
    // Each note counts, so a call noted both before and after it ran adds two.
    ++s_cur.crossings;
  }
  if (target == 0x8001A954u) ++s_cur.a954;
  // A negative depth counts as 0, which keeps the unsigned maximum below from jumping to a huge
  // value.
  const u32 depth = g_mixed_depth > 0 ? (u32)g_mixed_depth : 0;
  if (depth > s_cur.depth_max) s_cur.depth_max = depth;
  if (depth && !s_first_depth_seen) {
    s_first_depth_seen = 1;
    s_first_depth_frame = frame;
    s_first_depth_cycle = psx_cycle_count;
  }
  const u32 stack_kb = (u32)(plat_stack_used() / 1024u);
  if (stack_kb > s_cur.stack_kb) s_cur.stack_kb = stack_kb;
  const u32 *r = cpu->gpr;
  // The ds field holds the first argument register (a0) before the call and the result register
  // (v0) after it; site is 20 before and 21 after. Depth saturates at 65535 to fit its 16 bits.
  // The record is stored ahead of the trip test, so the note that trips is in the ring.
  s_det[s_det_seq++ % XPROBE_DETAILS] =
      XprobeDetail{psx_cycle_count, frame,    link,     target,   after ? r[2] : r[4],
                   r[29],           r[31],    stack_kb, g_i_stat, g_i_mask,
                   (u16)(depth < 65535u ? depth : 65535u), kCallOp, (u8)(20 + (after ? 1 : 0))};
  // Warmup and an earlier trip suppress only the halt; sums and records are kept regardless.
  if (s_tripped || frame < (u32)s_warmup) return;
  // Both limits must be exceeded, not just reached: a frame trip of 100 fires on the frame's 101st
  // note. The stack test uses this note's depth, not the frame's maximum.
  if ((s_frame_trip > 0 && s_cur.crossings > (u32)s_frame_trip) ||
      (s_stk_kb_trip > 0 && stack_kb > (u32)s_stk_kb_trip)) {
    // Set before halting, so that a report made from then on shows the trip; only arming clears
    // it.
    s_tripped = 1;
    psx_fatal_halt("xprobe: interp<->compiled boundary onset trip (per-frame crossings/host-stack over armed "
                   "threshold \xE2\x80\x94 see xprobe rings)");
  }
}

extern "C" int dirty_ram_xprobe_json(char *buf, int size) {
  if (!buf || size < 1) return 0;
  buf[0] = '\0';
  // Puts the frame still being summed into the summary list; before the first note this stores
  // nothing.
  push_summary();
  DirtyRamText o{buf, size, 0};
  dirty_ram_text_put(&o,
                     "{\n    \"tripped\": %d,\n    \"trip_frame\": %u,\n    \"mixed_depth_now\": %d,\n"
                     "    \"first_depth_frame\": %u,\n    \"first_depth_cycle\": %llu,\n    \"frame_trip\": %d,\n"
                     "    \"stk_kb_trip\": %d,\n    \"warmup\": %d,\n",
                     s_tripped, s_cur.frame, (int)g_mixed_depth, s_first_depth_frame,
                     (unsigned long long)s_first_depth_cycle, s_frame_trip, s_stk_kb_trip, s_warmup);
  const u64 det_kept = s_det_seq < XPROBE_DETAILS ? s_det_seq : XPROBE_DETAILS;
  // Sequence numbers keep growing while the ring wraps: after 20000 records 16384 are kept and the
  // oldest is number 3616.
  const u64 det_oldest = s_det_seq - det_kept;
  dirty_ram_text_put(&o, "    \"watched\": [");
  // The longest record takes fewer than 240 bytes, so stopping below that room never cuts one in
  // half. Output runs oldest first, so a small buffer loses the newest records.
  for (u64 i = det_oldest; i < s_det_seq && o.size - o.len >= 240; ++i)
    detail(o, s_det[i % XPROBE_DETAILS], i == det_oldest, false);
  dirty_ram_text_put(&o, "],\n    \"summary\": [");
  const u64 sum_kept = s_sum_seq < XPROBE_SUMMARIES ? s_sum_seq : XPROBE_SUMMARIES;
  for (u64 i = s_sum_seq - sum_kept; i < s_sum_seq && o.size - o.len >= 160; ++i) {
    const XprobeSummary &s = s_sum[i % XPROBE_SUMMARIES];
    dirty_ram_text_put(&o, "%s{\"f\":%u,\"cr\":%u,\"a954\":%u,\"dmax\":%u,\"stk\":%u,\"cyc\":%llu}",
                       i == s_sum_seq - sum_kept ? "" : ",", s.frame, s.crossings, s.a954, s.depth_max, s.stack_kb,
                       (unsigned long long)s.cycles);
  }
  dirty_ram_text_put(&o, "],\n    \"detail\": [");
  const bool frame_has_records = s_cur.frame != 0xFFFFFFFFu && s_cur_first_det < s_det_seq;
  u64 from = frame_has_records ? s_cur_first_det : s_det_seq;
  // Adds up to 24 records of lead-in before the frame's first one: a frame starting at record 100
  // is listed from 76.
  from = from >= 24 ? from - 24 : 0;
  // Older records have been overwritten, and their slots now hold newer ones.
  if (from < det_oldest) from = det_oldest;
  for (u64 i = from; i < s_det_seq && o.size - o.len >= 240; ++i) detail(o, s_det[i % XPROBE_DETAILS], i == from, true);
  dirty_ram_text_put(&o, "]\n}");
  return o.len;
}
