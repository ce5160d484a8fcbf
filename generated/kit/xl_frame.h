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
#include "core/cpu/cyc_block.h"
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

// Whether the blocks of a function may keep their steps in host registers
// (generated/kit/xl_ops.h): normal time inside translated code, no recorder,
// the load-delay model on (decided here when it is not yet), and no test
// switch or precise slicing that asks at every edge and block. Asked on
// entry and after every call out of line that may change it; charges, line
// fills and loads through the bus never do.
template <bool bios> XL_INLINE bool xl_modes_ok(void) {
  const s32 off = g_event_step_conservative | g_ls_replay_active | psx_in_device_service | g_ls_mode |
                  g_ds_recording | g_xl_leave_at_checks | (bios ? 0 : g_psx_precise_slice);
  return off == 0 && g_psx_cyc_bb_defer > 0 && psx_cyc_timing_mode() == PSX_LOAD_MODE_DELAY;
}

// A block's steps stop using the record: it is written back, and the rest of
// the block runs the steps on CPUState.
XL_INLINE void xl_out(CPUState *cpu, PsxCycBlock &s, bool &on) {
  psx_cyc_block_put(cpu, s, on);
  on = false;
}

// After a call out of line that may change the modes: the batch as the call
// left it, and the modes asked again.
template <bool bios> XL_INLINE void xl_back(PsxCycBlock &s, bool &on, bool &fast) {
  s.b = g_psx_cyc_batch;
  fast = xl_modes_ok<bios>();
  on = on && fast;
}

// The batch commit and the quiet interrupt check of an edge in a block on
// its record: 1 when the check was a quiet one, which changes nothing the
// modes depend on.
XL_INLINE int xl_edge_quiet(CPUState *cpu, PsxCycBlock &s, bool on) {
  if (!on) return 0;
  psx_cyc_block_put_state(cpu, s, true);
  psx_cyc_block_commit(s);
  if (__builtin_expect(!psx_irq_quiet(cpu), 0)) return 0;
  --g_irq_quiet_left;
  return 1;
}

// The rest of an edge's interrupt check when it was not a quiet one (or the
// block is not on its record).
XL_INLINE void xl_edge_full(CPUState *cpu, bool on, u32 target) {
  if (on)
    psx_check_interrupts_at_slow(cpu, target);
  else
    psx_check_interrupts_at(cpu, target);
}

XL_INLINE void xl_edge_check(CPUState *cpu, PsxCycBlock &s, bool on, u32 target) {
  if (!xl_edge_quiet(cpu, s, on)) xl_edge_full(cpu, on, target);
}

// Commit, interrupt check and pc for a way out to `target`. Alias bodies
// leave without the exit bookkeeping, which their trampoline's caller owns.
XL_INLINE void xl_leave(CPUState *cpu, PsxCycBlock &s, bool on, u32 target, int alias) {
  xl_edge_check(cpu, s, on, target);
  cpu->pc = target;
  if (!alias) xl_exit();
}

// The BIOS return: ra is read again after the interrupt check.
XL_INLINE void xl_leave_bios_return(CPUState *cpu, PsxCycBlock &s, bool on, u32 target, int alias) {
  xl_edge_check(cpu, s, on, target);
  cpu->pc = cpu->gpr[31];
  if (!alias) xl_exit();
}

// A branch inside the body after a full check: 1 when the function must
// leave instead of continuing at `target` natively.
template <bool bios> XL_INLINE int xl_branch_full(CPUState *cpu, bool on, bool &fast, u32 target, int alias) {
  xl_edge_full(cpu, on, target);
  fast = xl_modes_ok<bios>();
  if (__builtin_expect(!g_xl_leave_at_checks, 1)) return 0;
  cpu->pc = target;
  if (!alias) xl_exit();
  return 1;
}

// The turn of a branch to its own block: 1 when the loop must leave.
XL_INLINE int xl_spin_turn(CPUState *cpu, u32 a, int alias) {
  if (__builtin_expect(!g_xl_spin_turns, 1) || --g_xl_spin_turns) return 0;
  cpu->pc = a;
  if (!alias) xl_exit();
  return 1;
}

// After a quiet edge back to its own block: 1 when the block may go on with
// its record, known to be what opening the block would read, instead of
// opening it anew.
XL_INLINE int xl_carry(PsxCycBlock &s) {
  const bool carried = psx_cyc_block_canonical(s);
  if (__builtin_constant_p(carried) && carried) {
    psx_cyc_block_reopen(s);
    return 1;
  }
  return 0;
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
// The step record of a block (core/cpu/cyc_block.h) and whether its steps
// use it; the scope before the first block has none. A block opens its
// record anew, or takes it over from its own quiet edge back to it (at
// xl_self).
#define XL_NO_RECORD                                                                                         \
  PsxCycBlock xl_s{};                                                                                        \
  bool xl_on = false
#define XL_OPEN_RECORD                                                                                       \
  PsxCycBlock xl_s = psx_cyc_block_open(cpu);                                                                \
  bool xl_on = xl_fast && xl_s.ok;                                                                           \
  xl_self:                                                                                                   \
  __attribute__((unused))

#define XL_MAIN_BODY(name, T)                                                                                \
  extern "C" void name(CPUState *cpu) {                                                                      \
    using xl_fn = XlFn_##T;                                                                                  \
    enum : u32 { xl_alias = 0, xl_bios = xl_fn::kind == XlKind::bios };                                      \
    u32 xl_k = xl_enter<xl_fn>(cpu);                                                                         \
    bool xl_fast = xl_modes_ok<xl_bios>();                                                                   \
  xl_again:                                                                                                  \
    __attribute__((unused));                                                                                 \
    switch (xl_k) {                                                                                          \
    default:                                                                                                 \
      xl_top<xl_fn>();                                                                                       \
      {                                                                                                      \
        XL_SCOPE(xl_fn::entry, 0);                                                                           \
        XL_NO_RECORD;

// The alias body of the function at F: the blocks from its first extra
// entry point on and its shared blocks.
#define XL_ALIAS_BODY(F)                                                                                     \
  extern "C" void psx_alias_body_##F(CPUState *cpu, u32 entry) {                                             \
    using xl_fn = XlFn_##F;                                                                                  \
    enum : u32 { xl_alias = 1, xl_bios = 0 };                                                                \
    u32 xl_k = xl_alias_start<xl_fn>(cpu, entry);                                                            \
    bool xl_fast = xl_modes_ok<xl_bios>();                                                                   \
  xl_again:                                                                                                  \
    __attribute__((unused));                                                                                 \
    switch (xl_k) {                                                                                          \
    default:                                                                                                 \
      return;                                                                                                \
      {                                                                                                      \
        XL_SCOPE(xl_body_start<xl_fn>(true), 0);                                                                 \
        XL_NO_RECORD;

// Closes the block before the one at a: it holds the instructions its list
// gives and ends where a starts, past its data words (or one instruction
// later, when its delay slot is a's first instruction).
#define XL_CLOSE_BLOCK(a)                                                                                    \
  static_assert(__COUNTER__ == xl_c0 + xl_n + 1u,                                                            \
                "the block before 0x" #a " does not hold as many instructions as its list gives");           \
  static_assert(xl_end + 4u * xl_data_words<xl_fn>(xl_blk) == XL_HEX(a) ||                                   \
                    (xl_data_words<xl_fn>(xl_blk) == 0 && xl_end == XL_HEX(a) + 4u) ||                       \
                    (xl_n > 0 && xl_runs_across<xl_fn>(xl_blk) && xl_next_in_body<xl_fn>(xl_blk) == XL_HEX(a)), \
                "block 0x" #a " does not follow the block before it");                                      \
  XL_LEAVE_ACROSS

// A block that runs into a block of the other body leaves through the
// dispatcher there.
#define XL_LEAVE_ACROSS                                                                                      \
  if constexpr (xl_n > 0 && xl_runs_across<xl_fn>(xl_blk)) {                                                 \
    psx_cyc_block_put(cpu, xl_s, xl_on);                                                                     \
    cpu->pc = xl_next_listed<xl_fn>(xl_blk);                                                                 \
    if (!xl_alias) xl_exit();                                                                                \
    return;                                                                                                  \
  }

// The block at a: a case of the switch, the precise-slice preamble (game
// code); its first instruction fetches the line.
#define XL_BLOCK(a) XL_BLOCK_(a, 0u)
// The same for the block that always asks the runtime to slice it.
#define XL_BLOCK_FORCE_SLICE(a) XL_BLOCK_(a, 1u)
#define XL_BLOCK_(a, flag)                                                                                   \
  XL_CLOSE_BLOCK(a);                                                                                         \
  psx_cyc_block_put(cpu, xl_s, xl_on);                                                                       \
  }                                                                                                          \
  {                                                                                                          \
    __label__ xl_self;                                                                                       \
    static_assert(xl_in_body<xl_fn>(XL_HEX(a), xl_alias), "0x" #a " is no block of this body's list");       \
    XL_SCOPE(XL_HEX(a), xl_size<xl_fn>(XL_HEX(a)));                                                          \
    if constexpr (xl_blk != xl_fn::entry) {                                                                  \
      if (!xl_fast && xl_fall_leave(cpu, xl_blk, xl_alias)) return;                                          \
    }                                                                                                        \
  case xl_case_key<xl_fn>(XL_HEX(a)):                                                                        \
    if (!xl_fast && xl_sliced<xl_fn>(cpu, xl_blk, xl_n, flag, xl_alias)) return;                             \
    XL_OPEN_RECORD;

// The end of a body: its last block ends where the list says.
#define XL_END                                                                                               \
  static_assert(__COUNTER__ == xl_c0 + xl_n + 1u,                                                            \
                "the last block does not hold as many instructions as its list gives");                      \
  static_assert(xl_body_ends_at<xl_fn>(xl_end, xl_alias), "the last block does not end where the list ends"); \
  XL_LEAVE_ACROSS                                                                                            \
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
      if (xl_edge_quiet(cpu, xl_s, xl_on)) {                                                                 \
        if constexpr ((t) == xl_blk) {                                                                       \
          if (xl_spin_turn(cpu, (t), xl_alias)) return;                                                      \
          if (xl_carry(xl_s)) goto xl_self;                                                                  \
        }                                                                                                    \
        xl_k = xl_case_key<xl_fn>(t);                                                                        \
        goto xl_again;                                                                                       \
      }                                                                                                      \
      if (xl_branch_full<xl_bios>(cpu, xl_on, xl_fast, (t), xl_alias)) return;                               \
      if ((t) == xl_blk && xl_spin_turn(cpu, (t), xl_alias)) return;                                         \
      xl_k = xl_case_key<xl_fn>(t);                                                                          \
      goto xl_again;                                                                                         \
    } else {                                                                                                 \
      xl_leave(cpu, xl_s, xl_on, (t), xl_alias);                                                             \
      return;                                                                                                \
    }                                                                                                        \
  } while (0)
