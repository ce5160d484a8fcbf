// Private to core/interp; include interp.h.
// The call/return ring: JALR calls out of interpreted code into a chosen
// address window, with the machine state at the call and after it, and how
// each ended. Off while g_callret_lo is 0.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

#define CALLRET_RING_SIZE 64u
#define CALLRET_NONE 0xFFFFFFFFu

typedef struct CallretRecord {
  u64 cycle;
  u32 frame;
  u32 call_pc, target, sp, ra, s0, s3;
  u32 outcome;
  u32 exit_pc, exit_ra, exit_sp, exit_s0, exit_s3, exit_v0;
  u32 call_bail, escape_pending, escape_reason, in_handler;
  // Counts at the call, turned into what happened during it at the end.
  u32 static_hits, interp_runs, exc_entries;
  u32 func;
} CallretRecord;

// How a recorded call ended; the finished outcomes add 256 x the link
// check's result.
enum {
  CALLRET_STAYED_INTERPRETED = 1,
  CALLRET_XL_BAIL = 2,
  CALLRET_XL_LEFT = 3,
  CALLRET_XL_CONTRACT = 4,
  CALLRET_XL_FINISHED = 5,
  CALLRET_NATIVE_BAIL = 7,
  CALLRET_NATIVE_LEFT = 8,
  CALLRET_NATIVE_CONTRACT = 9,
  CALLRET_NATIVE_FINISHED = 10,
  CALLRET_NONLOCAL_BAIL = 11,
  CALLRET_NONLOCAL_LEFT = 12,
  CALLRET_NONLOCAL_RETURNED = 13,
  CALLRET_CONTINUED = 14,
};

extern CallretRecord g_callret_ring[CALLRET_RING_SIZE];
extern u64 g_callret_seq;
extern u32 g_callret_lo, g_callret_hi;

// The slot of a call to target inside [lo, hi), or CALLRET_NONE.
u32 callret_begin(CPUState *cpu, u32 call_pc, u32 target);
// Completes the record in slot (nothing for CALLRET_NONE).
void callret_end(u32 index, CPUState *cpu, u32 outcome);

PSX_EXTERN_C_END
