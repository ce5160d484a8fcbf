// Public header of debug/recording.
// The newest block, flow and instruction records of the dirty-RAM path, each
// with the count of records ever written. Nothing in this program writes
// them yet; the dirty-RAM commands read them.
#pragma once

#include "core/types/types.h"

struct DirtyBlockRecord {
  u64 seq;
  u32 target, ra, a0, a1, a2, a3, t0, t1, t2, sp, frame;
};

struct DirtyFlowRecord {
  u64 seq;
  u32 pc, target, ra, a0, a1, a2, a3, sp, frame;
};

struct DirtyInsnRecord {
  u64 seq;
  u32 pc, insn, next_pc, target, before_s0, after_s0, sp, ra, v0, v1, a0, a1, a2, a3, t0, t1, t2, at, k0, k1;
  u32 current_tcb, task_ptr, task_mode, task_submode, frame, transferred;
};

extern DirtyBlockRecord g_dirty_ram_block_log;
extern DirtyFlowRecord g_dirty_ram_flow_log;
extern DirtyInsnRecord g_dirty_ram_insn_log;
extern u64 g_dirty_ram_block_log_seq, g_dirty_ram_flow_log_seq, g_dirty_ram_insn_log_seq;
