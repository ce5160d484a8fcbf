// Public header of core/cpu.
// The limit a batch takes when a charge opens it outside translated code
// with the counter at `now`: the cycles to the next deadline, at least 1
// and at most PSX_CYC_BATCH_MAX. A charge that reaches the limit commits
// the batch.
#pragma once

#include "core/cpu/cycles.h"

PSX_INLINE u32 psx_cyc_batch_limit_opened(u64 now) {
  const u64 next = psx_next_service_cycle;
  const u64 ahead = next > now ? next - now : 0;
  return ahead == 0 ? 1u : (ahead < PSX_CYC_BATCH_MAX ? (u32)ahead : PSX_CYC_BATCH_MAX);
}
