// Private to core/irq; include irq.h.
// Interrupt and exception delivery beyond the check itself: the kernel's
// escapes, the resume latches, the delivery record ring and the counters
// the freeze watchdog and the debug server read.
#pragma once

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

PSX_EXTERN_C_BEGIN

#define PSX_IRQCTX_RING_SIZE 4096u

// Published by the dirty-RAM dispatch while it asks for a check; wins over
// the compiled resume pc when non-zero.
extern u32 g_dirty_safe_resume_pc;

// The delivery test alone, for native overlay modules: 1 when a check would
// deliver (or complete a deferred switch) now.
int psx_interrupt_delivery_needed(CPUState *cpu);
// Both resume latches to 0 and the last check cycle to "none".
void psx_irq_clear_resume_latches(void);

u64 psx_exception_setjmp_epoch(void);
u32 psx_last_irq_check_pc(void);
u32 psx_compiled_irq_resume_pc(void);
u64 psx_last_irq_check_cycle(void);
u64 psx_interrupt_total_checks(void);
u32 psx_interrupt_fast_maintenance(void);

// Every out-pointer may be null.
void psx_get_freeze_diag(u64 *total_checks, u32 *dispatch_count, u32 *in_exception, u32 *cooldown_left,
                         u64 *entries, u64 *reentry_blocks);
void psx_interrupt_delivery_diag(u64 *need_defer, u64 *need_irq, u64 *skip_none, u64 *skip_sr,
                                 u64 *skip_cooldown, u64 *skip_nested);
void psx_interrupt_check_path_diag(u64 *entry, u64 *fast_sr, u64 *fast_none, u64 *total_checks, u64 *eval,
                                   u64 *delivered);

// Deliveries, and of those with the vertical-blank / CD-ROM line pending.
extern u64 g_irq_deliver_count;
extern u64 g_vblank_deliver_count;
extern u64 g_cdrom_deliver_count;
// Nested deliveries refused, by first cause.
extern u64 g_nestgate_depth;
extern u64 g_nestgate_rfepend;
extern u64 g_nestgate_escreason;
extern u64 g_nestgate_iec;

// One delivery as it went.
typedef struct PsxIrqCtxRecord {
  u64 seq;
  u64 cyc;
  u32 frame;
  u32 i_stat, i_mask, sr; // at delivery, SR before the push
  u32 game_word;          // guest word at 0x80079D44
  u32 cd_dma;
  u32 vblank;
  u32 dma_depth;
  u32 resume;
  u32 epc;
  u32 exit_pc;
  u32 reason;
  u32 same_thr;
  u32 restored;
  u32 v0_exit, v0_saved, v1_exit, v1_saved, ra_exit, ra_saved;
  u32 redispatch;
  u32 sp;
  u32 pump_site;
} PsxIrqCtxRecord;

// Written at index g_irqctx_seq mod the ring size.
extern PsxIrqCtxRecord g_irqctx_ring[PSX_IRQCTX_RING_SIZE];
extern u64 g_irqctx_seq;
// Prints the newest record taken with the vertical blank pending; "?" for a null tag.
void interrupts_log_last_vblank_irqctx(const char *tag);

PSX_EXTERN_C_END
