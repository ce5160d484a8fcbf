// Block lockstep: at each basic-block leader the previous block's recorded
// run is replayed by the interpreter and compared.
#include "core/cpu/cpu.h"
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "core/replay/lockstep_parts.h"
#include "core/hooks/host_frames/host_frames.h"

namespace {
// Checks guest code one basic block at a time. A leader saves the CPU state and starts the bus
// trace; the next leader stops the recording, has the interpreter replay the finished block from
// that state, and then starts on its own block. The first difference is held with the head of its
// trace for the JSON report, and no further block is recorded after it. While a function
// comparison is armed, leaders are passed to it instead.
struct BlockDiv {
  u8 found;
  u32 kind, frame, block, pc, addr, expected, actual;
  u64 blocks_checked;
};
} // namespace

static u32 s_ls_frame_lo, s_ls_frame_hi;
static int s_ls_record_only;
static int s_ls_prev_valid;
static CPUState s_ls_R0, s_ls_scratch;
static u32 s_ls_block;
static BlockDiv s_ls_div;
static LsEntry s_ls_div_trace[LS_DIV_TRACE];
static u32 s_ls_div_trace_n, s_ls_div_idx;

// Indexed by BlockDiv::kind, so the order must match the numbers chosen in replay_block.
static const char *const kBlockKinds[] = {"none",      "reg",       "hi",         "lo",
                                          "write-val", "read-addr", "write-addr", "trace-exhausted",
                                          "compiled-extra-ops", "path-cap"};
static const u32 kBlockKindsCount = sizeof kBlockKinds / sizeof *kBlockKinds;

static void stop_recording(void) {
  psx_ls_mode_set(0);
  s_ls_prev_valid = 0;
}

static void replay_block(u32 leader, u32 frame) {
  LsReplayResult r;
  // Runs from the state at the previous leader until pc first reaches this one, whether or not
  // trace entries are left, for at most 512 instructions.
  ls_interp_replay(&s_ls_scratch, &s_ls_R0, s_ls_block, leader, 512, 0, &r);
  ++s_ls_div.blocks_checked;
  const LsTrace &t = g_ls_trace;
  if (!t.mismatch && !t.replay_done) return;
  // Copied out because the next recording clears the shared trace.
  s_ls_div_trace_n = ls_trace_head(s_ls_div_trace);
  s_ls_div_idx = t.idx;
  if (s_ls_div.found) return;
  BlockDiv &d = s_ls_div;
  d.found = 1;
  // Turns trace kinds into table indices: 1 becomes 5, 2 becomes 6 and 3 becomes 4. Without a
  // mismatch the replay asked for an access beyond the recorded ones, which is 7.
  d.kind = !t.mismatch ? 7 : t.m_kind == 1 ? 5 : t.m_kind == 2 ? 6 : t.m_kind == 3 ? 4 : 7;
  d.frame = frame;
  d.block = s_ls_block;
  d.pc = t.mismatch ? t.m_pc : t.cur_pc;
  d.addr = t.m_addr;
  d.expected = t.m_exp;
  d.actual = t.m_act;
}

extern "C" {

int ls_block_recording(void) { return s_ls_prev_valid; }

void ls_set_window(u32 lo, u32 hi) {
  s_ls_frame_lo = lo;
  s_ls_frame_hi = hi;
}

void ls_set_record_only(int on) { s_ls_record_only = on != 0; }

void ls_at_leader(u32 pc, CPUState *cpu) {
  if (lsf_armed()) {
    lsf_at_leader(pc, cpu);
    return;
  }
  if (!cpu || s_ls_frame_hi == 0 || g_ls_replay_active || s_ls_div.found) return;
  const u32 frame = (u32)psx_host_frame_count();
  if (frame < s_ls_frame_lo || frame > s_ls_frame_hi) {
    // The block that was open when the window ended is dropped without a comparison.
    if (s_ls_prev_valid) stop_recording();
    return;
  }
  if (s_ls_prev_valid) {
    stop_recording();
    if (s_ls_record_only)
      ++s_ls_div.blocks_checked;
    else
      replay_block(pc, frame);
    if (s_ls_div.found) return;
  }
  if (!ls_in_ram_code(pc) || g_ls_dirty_observe) return;
  // The snapshot and the empty trace must be ready before mode 1 is set, since each traced access
  // from then on belongs to this block.
  s_ls_R0 = *cpu;
  s_ls_block = pc;
  ls_trace_clear();
  s_ls_prev_valid = 1;
  psx_ls_mode_set(1);
}

int ls_get_diverge_json(char *buf, int size) {
  const BlockDiv &d = s_ls_div;
  LsOut o;
  ls_out_init(&o, buf, size);
  ls_out_printf(&o,
                "{\"found\":%u,\"kind\":\"%s\",\"frame\":%u,\"block\":\"0x%08X\",\"pc\":\"0x%08X\","
                "\"addr\":\"0x%08X\",\"interp_expected\":\"0x%08X\",\"compiled_actual\":\"0x%08X\","
                "\"reg\":0,\"blocks_checked\":%llu,\"window\":[%u,%u],\"div_idx\":%u,",
                (unsigned)d.found, ls_kind_name(kBlockKinds, kBlockKindsCount, d.kind), d.frame, d.block, d.pc,
                d.addr, d.expected, d.actual, (unsigned long long)d.blocks_checked, s_ls_frame_lo,
                s_ls_frame_hi, s_ls_div_idx);
  ls_out_trace(&o, s_ls_div_trace, s_ls_div_trace_n);
  ls_out_printf(&o, "}");
  return o.len;
}

} // extern "C"
