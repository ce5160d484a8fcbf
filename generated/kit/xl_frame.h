// The shape of a translated function: entry and resume, blocks, branches
// inside the function and the ways out through the dispatcher.
//
// A function is re-entered at its resume points with nothing but CPUState,
// so a guest value never lives in a host variable across XL_GOTO, XL_LEAVE
// or a call: host locals serve one block only.
#pragma once

#include "core/cpu/contract.h"
#include "core/cpu/cyc_inline.h"
#include "core/cpu/icache.h"
#include "core/irq/irq.h"
#include "generated/kit/xl_regs.h"
#include "generated/kit/xl_slice.h"

PSX_EXTERN_C_BEGIN
// Test switch: every interrupt check inside a function also leaves it, so
// the dispatcher re-enters it through the resume row of the target.
extern s32 g_xl_leave_at_checks;
// Test switch: non-zero, an endless guest loop leaves to the dispatcher
// after that many more turns instead of spinning on natively.
extern u32 g_xl_spin_turns;
PSX_EXTERN_C_END

// Exit bookkeeping, on every way out. Back at the outermost level (or
// already there) no charged cycle may stay in the batch.
PSX_INLINE void xl_exit(void) {
  if (g_psx_cyc_bb_defer > 0) --g_psx_cyc_bb_defer;
  if (g_psx_cyc_bb_defer == 0) psx_cyc_batch_flush();
}

// The resume key: pc as the dispatcher left it, then cleared.
PSX_INLINE u32 xl_take_pc(CPUState *cpu) {
  const u32 k = cpu->pc;
  cpu->pc = 0;
  return k;
}

// Alias bodies declare their own xl_in_alias = 1: they leave without the
// exit bookkeeping, which their trampoline's caller owns.
static constexpr int xl_in_alias = 0;

// Flush, interrupt check and pc for a way out to `target`.
PSX_INLINE void xl_leave(CPUState *cpu, u32 target, int alias) {
  psx_cyc_batch_flush();
  psx_check_interrupts_at(cpu, target);
  cpu->pc = target;
  if (!alias) xl_exit();
}

// A branch inside the function: 1 when the function must leave instead of
// continuing at `target` natively.
PSX_INLINE int xl_branch(CPUState *cpu, u32 target, int alias) {
  psx_cyc_batch_flush();
  psx_check_interrupts_at(cpu, target);
  if (!g_xl_leave_at_checks) return 0;
  cpu->pc = target;
  if (!alias) xl_exit();
  return 1;
}

// The turn of a branch to itself: 1 when the loop must leave.
PSX_INLINE int xl_spin(CPUState *cpu, u32 a) {
  if (xl_branch(cpu, a, 0)) return 1;
  if (!g_xl_spin_turns || --g_xl_spin_turns) return 0;
  cpu->pc = a;
  xl_exit();
  return 1;
}

// ---- entry -----------------------------------------------------------------

#define XL_RESUME_CASE(F, a) \
  case 0x##a##u:             \
    goto b_##a;

// Game form: the fresh entry alone names the function in g_psx_last_fn_entry.
// RESUMES(X, F) lists the resume points as X(F, address).
#define XL_GAME_ENTER(F, RESUMES)      \
  g_psx_cyc_bb_defer += 1;             \
  switch (xl_take_pc(cpu)) {           \
    RESUMES(XL_RESUME_CASE, F)         \
  default:                             \
    g_psx_last_fn_entry = 0x##F##u;    \
  }
// A game function without resume points never reads pc.
#define XL_GAME_ENTER_LEAF(F) \
  g_psx_cyc_bb_defer += 1;    \
  g_psx_last_fn_entry = 0x##F##u

// BIOS form: the key is recorded on every entry; resume points are the
// uncached ROM forms of the continuation entries.
#define XL_BIOS_ENTER(F, RESUMES)   \
  g_psx_cyc_bb_defer += 1;          \
  g_psx_last_fn_entry = 0x##F##u;   \
  switch (xl_take_pc(cpu)) {        \
    RESUMES(XL_RESUME_CASE, F)      \
  default:                          \
    break;                          \
  }
#define XL_BIOS_ENTER_LEAF(F)  \
  g_psx_cyc_bb_defer += 1;     \
  g_psx_last_fn_entry = 0x##F##u

// ---- blocks ----------------------------------------------------------------

// Game block of n instructions at a: the precise-slice preamble, then the
// line fetch.
#define XL_BLOCK(a, n)                                                       \
  b_##a : __attribute__((unused));                                           \
  if (g_psx_precise_slice && psx_slice_block_impl(cpu, 0x##a##u, (n), 0)) { \
    if (!xl_in_alias) xl_exit();                                             \
    return;                                                                  \
  }                                                                          \
  psx_icache_fetch(cpu, 0x##a##u)
// BIOS block: no slicing.
#define XL_BIOS_BLOCK(a)                   \
  b_##a : __attribute__((unused));         \
  psx_icache_fetch(cpu, 0x##a##u)
// A branch to itself with an empty delay slot at a: the loop runs on
// natively, devices and interrupts served at its head on every turn.
#define XL_SPIN(a)                      \
  XL_BIOS_BLOCK(a);                     \
  STEP(0);                              \
  STEP(0);                              \
  if (xl_spin(cpu, 0x##a##u)) return;   \
  goto b_##a
// Before the instruction at a later 16-byte line boundary of a block.
#define XL_LINE(a) psx_icache_fetch(cpu, 0x##a##u)

// ---- transfers -------------------------------------------------------------

// To block a of this function (delay slot already run).
#define XL_GOTO(a)                          \
  do {                                      \
    if (xl_branch(cpu, 0x##a##u, xl_in_alias)) return; \
    goto b_##a;                             \
  } while (0)

// Out of the function to a guest address (call, return, jump, computed
// jump): the caller sets ra first for a call and runs the delay slot.
#define XL_LEAVE(target)      \
  do {                        \
    xl_leave(cpu, (target), xl_in_alias); \
    return;                   \
  } while (0)

// The guest code runs off the end into the next function's entry.
#define XL_FALL_INTO(fn) \
  do {                   \
    fn(cpu);             \
    xl_exit();           \
    return;              \
  } while (0)

// SYSCALL in BIOS code at a: a non-zero answer means the runtime set pc
// and the function leaves.
#define XL_BIOS_SYSCALL(a)                 \
  do {                                     \
    cpu->pc = 0x##a##u;                    \
    if (psx_syscall(cpu, GPR(v0))) {       \
      if (!xl_in_alias) xl_exit();         \
      return;                              \
    }                                      \
  } while (0)
// SYSCALL in game code: the answer is not looked at.
#define XL_SYSCALL(code) (void)psx_syscall(cpu, (code))
// BREAK at a: reported, and the program halts.
#define XL_BREAK(code, a) psx_break(cpu, (code), 0x##a##u)

// ---- computed jumps: alias body and trampolines ----------------------------

// A trampoline for case address C of the function at F: one row of its own.
#define XL_TRAMPOLINE(F, C)                                        \
  extern "C" void func_##C(CPUState *cpu) {                        \
    g_psx_last_fn_entry = 0x##C##u;                                \
    psx_alias_body_##F(cpu, 0x##C##u);                             \
  }
// Alias body entry: a resume pc (one of CASES or RESUMES) wins, else the
// case entry; an entry that is no case returns at once.
#define XL_ALIAS_ENTER(F, CASES, RESUMES)           \
  const int xl_in_alias = 1;                        \
  switch (xl_take_pc(cpu)) {                        \
    CASES(XL_RESUME_CASE, F)                        \
    RESUMES(XL_RESUME_CASE, F)                      \
  default:                                          \
    break;                                          \
  }                                                 \
  switch (entry) {                                  \
    CASES(XL_RESUME_CASE, F)                        \
  default:                                          \
    return;                                         \
  }
