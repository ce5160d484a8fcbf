// Public header of core/irq.
// The interrupt status and mask registers I_STAT (0x1F801070) and I_MASK
// (0x1F801074) as the guest writes them, with the trace of mask writes.
#pragma once

#include "core/cpu/cpu.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PSX_IRQ_LINES_MASK 0x7FFu
#define PSX_IMASK_TRACE_SIZE 4096

// Bit n set: line n pending / enabled. Lines are set by psx_irq_raise.
extern u32 g_i_stat;
extern u32 g_i_mask;
// Acknowledges that cleared a pending vertical blank (bit 0).
extern u64 g_vblank_ack_count;

typedef struct ImaskTraceEntry {
  u32 old_mask;
  u32 new_mask; // hold applied
  u32 func;     // g_debug_current_func_addr
  u32 store_pc; // g_debug_last_store_pc
  u8 width;     // 32, 16 or 8
  u8 bit7_set;
  u8 bit7_cleared;
  u8 in_exception;
} ImaskTraceEntry;

// Both registers zero.
void irq_regs_reset(void);

// A guest write of I_STAT: inside lane_mask, bits written as 0 are cleared
// and bits written as 1 keep their value; bits 11-31 never change.
void interrupt_write_stat_masked(u32 value, u32 lane_mask);
// A guest write of I_MASK; keeps bit 7 set while the memory-card protocol
// asks for it, and traces every write.
void interrupt_write_mask_masked(u32 value, u32 lane_mask, int width);

u32 memory_get_imask_bit7_set_count(void);
u32 memory_get_imask_bit7_clear_count(void);
// Fills the pointers that are not null; returns the ring's base.
const ImaskTraceEntry *memory_get_imask_trace(int *next_slot, int *total);

PSX_EXTERN_C_END

#ifdef __cplusplus
static_assert(sizeof(ImaskTraceEntry) == 20);
#endif

// The quiet interrupt check: the count that lets a check with nothing
// pending pass without the full one.
PSX_EXTERN_C_BEGIN

// The quiet check. A full check that finds no handler running, no deferred
// thread switch, idle skipping off and no lockstep suppression arms this
// with the number of checks before its next safe-point poll; until then a
// check that finds no line (I_STAT & I_MASK) and no software interrupt
// (CAUSE & SR & 0x300) pending only counts itself, here. 0: every check is
// a full one.
extern s32 g_irq_quiet_left;
// Folds the checks counted here into the check counters and makes the next
// check a full one. Whatever changes a condition of the quiet check other
// than the lines, SR and CAUSE calls it.
void psx_irq_quiet_close(void);

PSX_INLINE int psx_irq_quiet(const CPUState *cpu) {
  return g_irq_quiet_left > 0 && !(g_i_stat & g_i_mask) && !(cpu->cop0[12] & cpu->cop0[13] & 0x300u);
}

PSX_EXTERN_C_END

// The kernel's ways out of a running handler, which the delivery turns
// into its escape.
PSX_EXTERN_C_BEGIN

// The kernel's return from exception (and the interpreter's RFE) marks the
// running handler for its escape.
void psx_rfe_mark_escape(void);
// A kernel routine restored a saved register state inside a handler: the
// delivery re-dispatches at the restored pc.
void psx_restore_state_escape(void);

PSX_EXTERN_C_END

// The exception-return address the runtime uses when no valid resume pc
// exists; delivery, the handler's ways out and the services all compare it.
#define PSX_EXC_SENTINEL 0x80000048u
