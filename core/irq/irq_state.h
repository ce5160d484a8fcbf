// Private to core/irq; include irq.h.
// What the interrupt controller's files share: the delivery state of the
// running machine. Machine thread only.
#pragma once

#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "core/irq/irq_delivery.h"
#include "platform/fiber/fiber.h"
#include "platform/jump/jump.h"

PSX_EXTERN_C_BEGIN

typedef struct PsxIrqState {
  u8 in_exception;
  s32 exception_nest_depth;
  u32 compiled_interrupt_resume_pc;
  u64 total_checks;
  u32 fast_maintenance;
  u32 dispatch_count;
  u64 post_exception_cooldown_until; // 0: none
  u64 exception_entries_total;
  u64 exception_reentry_blocks;
  u8 defer_switch_pending;
  u32 defer_switch_from;
  u32 defer_switch_target;
  u16 last_outcome;   // last evaluation outcome put in the event ring
  u32 last_seen_stat; // I_STAT at the last full check
  psx_jmp_buf exception_jmpbuf;
} PsxIrqState;

extern PsxIrqState g_irq;
extern u32 g_exception_real_epc;
extern u64 g_exc_setjmp_epoch;
extern PsxFiber *g_exception_owner_fiber;
extern u32 g_pending_exception_longjmp;

// Quiet checks counted inline since the quiet check was armed.
u32 irq_quiet_taken(void);
// The check's resume pc: the dirty-RAM one when published, else the compiled one.
u32 irq_resume_pc(void);
// Event-ring note of an evaluation outcome, only when it changed.
void irq_record_outcome(u16 outcome);
// The vertical-blank clock's share of a reset; boot also zeroes the clock.
void irq_vblank_reset(int boot);
// Sets in_exception; a due blank the flag held may come free.
void irq_set_in_exception(u8 in_exception);
// The card hand-off pump of the installed SIO.
void irq_sio_card_unstick_pump(void);

PSX_EXTERN_C_END
