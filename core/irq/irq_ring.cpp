// The delivery record ring's report for the rollback self-check.
#include "core/irq/irq.h"
#include "core/irq/irq_state.h"

#include <stdio.h>

// Keeps the latest delivery records in a ring and prints one to stderr, searching backwards from
// the newest.
PsxIrqCtxRecord g_irqctx_ring[PSX_IRQCTX_RING_SIZE];
u64 g_irqctx_seq = 0;

extern "C" void interrupts_log_last_vblank_irqctx(const char *tag) {
  const u64 n = g_irqctx_seq < PSX_IRQCTX_RING_SIZE ? g_irqctx_seq : PSX_IRQCTX_RING_SIZE;
  for (u64 i = 1; i <= n; ++i) {
    // The count never wraps to 0 at the ring's end: at 4,097, i = 1 gives slot 0. The bound n
    // keeps the walk off slots not yet written.
    const PsxIrqCtxRecord &r = g_irqctx_ring[(g_irqctx_seq - i) % PSX_IRQCTX_RING_SIZE];
    if (!r.vblank) continue;
    fprintf(stderr,
            "vantrelix: rb irqctx %s vb seq=%llu cyc=%llu restored=%u same_thr=%u reason=%u exit_pc=%08x "
            "epc=%08x v0_exit=%08x v0_saved=%08x v1_exit=%08x v1_saved=%08x\n",
            tag ? tag : "?", (unsigned long long)r.seq, (unsigned long long)r.cyc, r.restored, r.same_thr,
            r.reason, r.exit_pc, r.epc, r.v0_exit, r.v0_saved, r.v1_exit, r.v1_saved);
    fflush(stderr);
    return;
  }
}
