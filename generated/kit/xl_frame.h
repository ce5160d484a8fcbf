// The frame of a translated function: entry and resume, blocks, the edges
// between them and the ways out through the dispatcher.
//
// A body is one switch over its resume key with a case per block, each
// block in a scope of its own, so nothing declared in one block is seen in
// the next: a guest value lives in guest registers or memory across every
// block edge, where the dispatcher may leave and re-enter the function with
// nothing but CPUState. A jump to a block of the same body sets the key and
// re-enters the switch, which the compiler turns into a direct jump.
#pragma once

#include "core/cpu/contract.h"
#include "core/cpu/cyc_inline.h"
#include "core/cpu/icache.h"
#include "core/irq/irq.h"
#include "core/interp/precise_slice_entry.h"
#include "generated/kit/xl_fn.h"
#include "generated/kit/xl_pp.h"

#define XL_INLINE static inline __attribute__((always_inline))

PSX_EXTERN_C_BEGIN
// Test switch: 1, every interrupt check inside a function also leaves it,
// so the dispatcher re-enters it through the resume row of the target; 2,
// every block start leaves it too, fall-through edges included.
extern s32 g_xl_leave_at_checks;
// Test switch: non-zero, an endless guest loop leaves to the dispatcher
// after that many more turns instead of spinning on natively.
extern u32 g_xl_spin_turns;
// A translation that runs off the end of its last block: reported, halts.
[[noreturn]] void xl_ran_off_end(u32 key);
PSX_EXTERN_C_END

// Exit bookkeeping, on every way out. Back at the outermost level (or
// already there) no charged cycle may stay in the batch.
XL_INLINE void xl_exit(void) {
  if (g_psx_cyc_bb_defer > 0) --g_psx_cyc_bb_defer;
  if (g_psx_cyc_bb_defer == 0) psx_cyc_batch_flush();
}

// The resume key: pc as the dispatcher left it, then cleared.
XL_INLINE u32 xl_take_pc(CPUState *cpu) {
  const u32 k = cpu->pc;
  cpu->pc = 0;
  return k;
}

// Flush, interrupt check and pc for a way out to `target`. Alias bodies
// leave without the exit bookkeeping, which their trampoline's caller owns.
XL_INLINE void xl_leave(CPUState *cpu, u32 target, int alias) {
  psx_cyc_batch_flush();
  psx_check_interrupts_at(cpu, target);
  cpu->pc = target;
  if (!alias) xl_exit();
}

// The BIOS return: ra is read again after the interrupt check.
XL_INLINE void xl_leave_bios_return(CPUState *cpu, u32 target, int alias) {
  psx_cyc_batch_flush();
  psx_check_interrupts_at(cpu, target);
  cpu->pc = cpu->gpr[31];
  if (!alias) xl_exit();
}

// A branch inside the body: 1 when the function must leave instead of
// continuing at `target` natively.
XL_INLINE int xl_branch(CPUState *cpu, u32 target, int alias) {
  psx_cyc_batch_flush();
  psx_check_interrupts_at(cpu, target);
  if (__builtin_expect(!g_xl_leave_at_checks, 1)) return 0;
  cpu->pc = target;
  if (!alias) xl_exit();
  return 1;
}

// The turn of a branch to its own block: 1 when the loop must leave.
XL_INLINE int xl_spin(CPUState *cpu, u32 a, int alias) {
  if (xl_branch(cpu, a, alias)) return 1;
  if (__builtin_expect(!g_xl_spin_turns, 1) || --g_xl_spin_turns) return 0;
  cpu->pc = a;
  if (!alias) xl_exit();
  return 1;
}

// Test switch 2 at a fall-through edge: leave with pc at the next block.
XL_INLINE int xl_fall_leave(CPUState *cpu, u32 a, int alias) {
  if (__builtin_expect(g_xl_leave_at_checks < 2, 1)) return 0;
  psx_cyc_batch_flush();
  cpu->pc = a;
  if (!alias) xl_exit();
  return 1;
}

// Entry of a main body: the nesting count, the BIOS key, the resume key
// (0 in a function without resume points, which never reads pc).
template <class Fn> XL_INLINE u32 xl_enter(CPUState *cpu) {
  g_psx_cyc_bb_defer += 1;
  if constexpr (Fn::kind == XlKind::bios) g_psx_last_fn_entry = Fn::key;
  if constexpr (xl_leaf<Fn>())
    return 0;
  else
    return xl_take_pc(cpu);
}
// Game code names itself only when it starts at the top.
template <class Fn> XL_INLINE void xl_top(void) {
  if constexpr (Fn::kind == XlKind::game) g_psx_last_fn_entry = Fn::key;
}
// Entry of an alias body: a resume key of one of its blocks wins, else the
// entry when it is an extra entry point; anything else starts nothing.
template <class Fn> XL_INLINE u32 xl_alias_start(CPUState *cpu, u32 entry) {
  const u32 k = xl_take_pc(cpu);
  if (xl_in_body<Fn>(k, true)) return k;
  return xl_is_case<Fn>(entry) ? entry : 0u;
}

// The precise-slice preamble of a game block: 1 when the runtime ran it.
template <class Fn>
XL_INLINE int xl_sliced(CPUState *cpu, u32 block, u32 instructions, u32 flag, int alias) {
  if constexpr (Fn::kind == XlKind::game) {
    if (__builtin_expect(g_psx_precise_slice != 0, 0) && psx_slice_block_impl(cpu, block, instructions, flag)) {
      if (!alias) xl_exit();
      return 1;
    }
  }
  return 0;
}

// ---- bodies and blocks -------------------------------------------------------

// The scope state every block opens: its address, size, end and the counter
// its instructions are numbered from.
#define XL_SCOPE(blk, n) enum : u32 { xl_blk = (blk), xl_n = (n), xl_end = xl_blk + 4u * xl_n, xl_c0 = __COUNTER__ }

#define XL_MAIN_BODY(name, T)                                                                                \
  extern "C" void name(CPUState *cpu) {                                                                      \
    using xl_fn = XlFn_##T;                                                                                  \
    enum : u32 { xl_alias = 0, xl_bios = xl_fn::kind == XlKind::bios };                                       \
    u32 xl_k = xl_enter<xl_fn>(cpu);                                                                         \
  xl_again:                                                                                                  \
    __attribute__((unused));                                                                                 \
    switch (xl_k) {                                                                                          \
    default:                                                                                                 \
      xl_top<xl_fn>();                                                                                       \
      {                                                                                                      \
        XL_SCOPE(xl_fn::entry, 0);

// The alias body of the function at F: the blocks from its first extra
// entry point on.
#define XL_ALIAS_BODY(F)                                                                                     \
  extern "C" void psx_alias_body_##F(CPUState *cpu, u32 entry) {                                             \
    using xl_fn = XlFn_##F;                                                                                  \
    enum : u32 { xl_alias = 1, xl_bios = 0 };                                                                \
    u32 xl_k = xl_alias_start<xl_fn>(cpu, entry);                                                            \
  xl_again:                                                                                                  \
    __attribute__((unused));                                                                                 \
    switch (xl_k) {                                                                                          \
    default:                                                                                                 \
      return;                                                                                                \
      {                                                                                                      \
        XL_SCOPE(xl_first_case<xl_fn>(), 0);

// Closes the block before the one at a: it holds the instructions its list
// gives and ends where a starts, past its data words (or one instruction
// later, when its delay slot is a's first instruction).
#define XL_CLOSE_BLOCK(a)                                                                                    \
  static_assert(__COUNTER__ == xl_c0 + xl_n + 1u,                                                            \
                "the block before 0x" #a " does not hold as many instructions as its list gives");           \
  static_assert(xl_end + 4u * xl_data_words<xl_fn>(xl_blk) == XL_HEX(a) ||                                   \
                    (xl_data_words<xl_fn>(xl_blk) == 0 && xl_end == XL_HEX(a) + 4u),                         \
                "block 0x" #a " does not follow the block before it")

// The block at a: a case of the switch, the precise-slice preamble (game
// code); its first instruction fetches the line.
#define XL_BLOCK(a) XL_BLOCK_(a, 0u)
// The same for the block that always asks the runtime to slice it.
#define XL_BLOCK_FORCE_SLICE(a) XL_BLOCK_(a, 1u)
#define XL_BLOCK_(a, flag)                                                                                   \
  XL_CLOSE_BLOCK(a);                                                                                         \
  }                                                                                                          \
  {                                                                                                          \
    static_assert(xl_in_body<xl_fn>(XL_HEX(a), xl_alias), "0x" #a " is no block of this body's list");       \
    XL_SCOPE(XL_HEX(a), xl_size<xl_fn>(XL_HEX(a)));                                                          \
    if constexpr (xl_blk != xl_fn::entry) {                                                                  \
      if (xl_fall_leave(cpu, xl_blk, xl_alias)) return;                                                      \
    }                                                                                                        \
  case xl_case_key<xl_fn>(XL_HEX(a)):                                                                        \
    if (xl_sliced<xl_fn>(cpu, xl_blk, xl_n, flag, xl_alias)) return;

// The end of a body: its last block ends where the list says.
#define XL_END                                                                                               \
  static_assert(__COUNTER__ == xl_c0 + xl_n + 1u,                                                            \
                "the last block does not hold as many instructions as its list gives");                     \
  static_assert(xl_body_ends_at<xl_fn>(xl_end, xl_alias), "the last block does not end where the list ends"); \
  xl_ran_off_end(xl_fn::key);                                                                                \
  }                                                                                                          \
  }                                                                                                          \
  }

// ---- edges ---------------------------------------------------------------

// An edge to t after a branch or jump: a block of this body continues
// natively after the interrupt check (its own block is an endless loop,
// bounded in tests); anything else leaves through the dispatcher. `why` is
// the error for an address inside the function that starts no block.
#define XL_EDGE(t, why)                                                                                      \
  do {                                                                                                       \
    static_assert(xl_has<xl_fn>(t) || !xl_inside<xl_fn>(t), why);                                            \
    if constexpr (xl_in_body<xl_fn>(t, xl_alias)) {                                                          \
      if constexpr ((t) == xl_blk) {                                                                         \
        if (xl_spin(cpu, (t), xl_alias)) return;                                                             \
      } else {                                                                                               \
        if (xl_branch(cpu, (t), xl_alias)) return;                                                           \
      }                                                                                                      \
      xl_k = xl_case_key<xl_fn>(t);                                                                          \
      goto xl_again;                                                                                         \
    } else {                                                                                                 \
      xl_leave(cpu, (t), xl_alias);                                                                          \
      return;                                                                                                \
    }                                                                                                        \
  } while (0)
