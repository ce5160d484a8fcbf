// Private to generated/kit.
// The frame of a translated function: entry and resume, blocks, the edges
// between them and the ways out through the dispatcher.
//
// A body is one switch over its resume key with a case per block, each
// block in a scope of its own, so nothing declared in one block is seen in
// the next: a guest value lives in guest registers or memory across every
// block edge, where the dispatcher may leave and re-enter the function with
// nothing but CPUState. A jump to a block of the same body sets the key and
// re-enters the switch.
//
// Inside a block the kit follows the CPU's load state at compile time: each
// form names its record after its counter (xl_r_<n>) and finds the one
// before it by the counter before its own, so the timing of a block's
// instructions is constant and only the stores that write it back cost host
// code (core/cpu/cyc_block.h).
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/contract.h"
#include "core/cpu/cyc_block.h"
#include "core/irq/irq_quiet.h"
#include "generated/kit/xl_calls.h"
#include "generated/kit/xl_edges.h"
#include "generated/kit/xl_fn.h"
#include "generated/kit/xl_pp.h"
#include "generated/kit/xl_wait.h"

// The record a form steps on, and what the kit checks with it. Off the
// record a block steps on CPUState, but only where something reads the
// load state or the clock (a fetch, a load, a store, an edge, ...): the
// steps since hold their masks here and run there, in one call.
struct XlRec {
  PsxCycBlock s;
  u32 insns;   // instructions of the block stepped so far
  u32 last_pc; // the last of them
  u32 pn;      // steps off the record still to run on CPUState (at most a line's four)
  u32 pm[4];   // their register masks
  bool gone;   // every path has left the block (its way out ran)
};

constexpr XlRec xl_rec_opened() { return {psx_cyc_block_opened(), 0, 0, 0, {}, false}; }
// The record of the instruction at pc after its step (mask) or its RAM load;
// the RAM load runs on CPUState by itself.
constexpr XlRec xl_rec_stepped(XlRec r, u32 mask, u32 pc) {
  r.s = psx_cyc_block_step(r.s, mask);
  r.insns += 1;
  r.last_pc = pc;
  r.pm[r.pn++] = mask;
  return r;
}
// A load of a polling wait takes its latency when it runs (RAM's or a
// port's).
template <bool any> constexpr XlRec xl_rec_loaded(XlRec r, u32 rt, u32 mask, u32 pc) {
  r.s = psx_cyc_block_load(r.s, rt, mask, any);
  r.insns += 1;
  r.last_pc = pc;
  return r;
}
// After the steps off the record ran on CPUState.
constexpr XlRec xl_rec_flushed(XlRec r) {
  r.pn = 0;
  return r;
}
// Whether record S still has to write entry 32 with the latency the block
// opened with while it has set a latency of its own: a second write-back
// would take that one instead.
constexpr bool xl_opening_latency_due_of(const PsxCycBlock &s) {
  return ((s.dirty >> PSX_LOAD_REG_NONE) & 1u) && s.val[PSX_LOAD_REG_NONE] == PSX_CYC_BLOCK_OPEN_LATENCY && s.lat_d;
}
template <PsxCycBlock S> inline constexpr bool xl_opening_latency_due = xl_opening_latency_due_of(S);
// After a store, which leaves the record as it was: written back by the
// call or not at all by a plain one, so that entry 32 is the one field
// written now either way, where it holds the opening latency (above).
constexpr XlRec xl_rec_stored(XlRec r) {
  r = xl_rec_flushed(r);
  if (xl_opening_latency_due_of(r.s)) r.s.dirty &= ~(1ull << PSX_LOAD_REG_NONE);
  return r;
}
// After a way out that every path takes: nothing after it runs.
constexpr XlRec xl_rec_gone(XlRec r) {
  r.gone = true;
  return r;
}
// The latencies a polling wait's record knows only at run time: of its last
// load (P) and of the one before (Q).
struct XlLatencies {
  u32 last, before;
};
// The issue cycle of a step that spent a count P - k: charged when P <= k.
#define XL_FIX(R)                                                                                            \
  if constexpr (R.s.fix != 0) xl_b += xl_lat.last < R.s.fix ? 1u : 0u

// The steps to run in one word, as xl_cpu_run takes them: their count in
// bits 0-2, then per step the (at most three) registers its mask names,
// five bits each, 0 for none. One immediate at every call.
constexpr u64 xl_steps_of(const XlRec &r) {
  u64 w = r.pn;
  for (u32 i = 0; i < r.pn; ++i) {
    u32 k = 0;
    for (u32 reg = 1; reg < 32; ++reg) {
      if (!((r.pm[i] >> reg) & 1u)) continue;
      if (k == 3) throw "a step names more than three registers";
      w |= (u64)reg << (3 + 15 * i + 5 * k++);
    }
  }
  return w;
}
template <XlRec R> inline constexpr u64 xl_steps = xl_steps_of(R);

// The record names: the one of counter c, and the one before it.
#define XL_RN(c) XL_CAT(xl_r_, c)
#define XL_RP(c) XL_CAT(xl_r_, XL_DEC(c))
// A piece of a form that only needs the record: it hands it on unchanged.
#define XL_PASS(c) static constexpr XlRec XL_RN(c) = XL_RP(c)

// The resume key: pc as the dispatcher left it, then cleared.
XL_INLINE u32 xl_take_pc(CPUState *cpu) {
  const u32 k = cpu->pc;
  cpu->pc = 0;
  return k;
}

// Whether the blocks of a function may step on their record: normal time
// inside translated code, no recorder, the load-delay model on, and no test
// switch or precise slicing that asks at every edge and block. Asked on
// entry and after every call out of line that may change it, so it reads
// the one word of reasons against (BIOS code is never sliced); a reason in
// the word is answered out of line.
#if !defined(NDEBUG) || defined(PSX_SANITIZED)
#define XL_MODES_CHECKED 1
#else
#define XL_MODES_CHECKED 0
#endif
template <bool bios> XL_INLINE bool xl_modes_ok(void) {
  constexpr u32 asked = bios ? ~(u32)PSX_MODES_OFF_PRECISE_SLICE : ~0u;
  if (__builtin_expect((g_psx_modes_off & asked) != 0, 0)) return xl_modes_ok_slow(bios);
  const bool ok = g_psx_cyc_bb_defer > 0;
  if constexpr (XL_MODES_CHECKED) xl_modes_check(bios, ok);
  return ok;
}

// The most one step on the record charges: its issue cycle and a RAM load's
// latency with nothing retiring.
inline constexpr u32 xl_step_charge_max = psx_cyc_block_ram_load(psx_cyc_block_opened(), 1u, 1u << 1).c;
// Outside the nesting count (a second body entered from the dispatcher) a
// block of n instructions may still open its record where guest time plus
// all it can charge stays below the next device deadline: none of its
// charges could have run the catch-up, so keeping them in the batch is
// what charging them one by one would have done. Not for polling waits
// (their port reads charge more) or uncached code (its fetches commit).
// With `fills` line fetches that may miss on the record, each fill's
// cycles count too.
#define XL_MAY_OUTSIDE (xl_alias && !xl_polling<xl_fn::key> && xl_blk < 0xA0000000u)
inline constexpr u32 xl_fill_charge_max = 7u;
template <bool may, u32 n, u32 fills = 0> XL_INLINE bool xl_fits_outside(u32 b) {
  if constexpr (!may) {
    return false;
  } else {
    constexpr u64 most = (u64)xl_step_charge_max * n + (u64)xl_fill_charge_max * fills;
    return (g_psx_modes_off == 0) & (psx_cycle_count + b + most < psx_next_service_cycle);
  }
}

// Whether the block's cached lines are asked at each fetch on its record
// (and filled there) rather than all at its open: blocks of cached code of
// twelve instructions or more outside the polling waits. In shorter ones
// the fetch sites' code costs more text than the steps it keeps on the
// record save.
#define XL_FILLS_ON_RECORD                                                                                   \
  (!xl_polling<xl_fn::key> && xl_blk < 0xA0000000u && xl_n >= 12u && xl_n < PSX_ICACHE_WORDS)

// ---- writing the record back ------------------------------------------------------

// The state and the batch, while the block is on its record.
template <PsxCycBlock S> XL_INLINE void xl_put(CPUState *cpu, bool on, u32 b, XlLatencies lat) {
  if (on) {
    psx_cyc_block_put_state<S>(cpu, lat.last, lat.before);
    g_psx_cyc_batch = b + S.c;
  }
}

// The record S packed for a write-back through one call, as the constants
// xl_pa<S> and xl_pb<S>. Every record a block reaches packs: it knows at
// most one entry of a value other than 0 (the window of the last load),
// which the next load closes.
template <PsxCycBlock S> constexpr PsxCycPacked xl_packed() {
  constexpr PsxCycPacked p = psx_cyc_block_pack(S);
  static_assert(p.fits, "a block's load-delay record does not pack");
  return p;
}
template <PsxCycBlock S> inline constexpr u64 xl_pa = xl_packed<S>().a;
template <PsxCycBlock S> inline constexpr u64 xl_pb = xl_packed<S>().b;

// The block leaves its record: the state (packed pa, pb, and what only
// run time knows in rt) written back, or off it the steps still to run
// (`steps`) run on CPUState, and the rest of the block steps on
// CPUState.
XL_INLINE void xl_off(CPUState *cpu, bool &on, u32 batch, u64 pa, u64 pb, u64 rt, u64 steps) {
  if (on) {
    psx_cyc_block_put_packed(cpu, pa, pb, batch);
    psx_cyc_block_put_run_time(cpu, rt);
  } else if (steps) {
    xl_cpu_run(cpu, steps, 0);
  }
  on = false;
}
#define XL_RUN_TIME(S) psx_cyc_block_run_time<S>(xl_lat.last, xl_lat.before)
#define XL_LEAVING(R) xl_pa<R.s>, xl_pb<R.s>, XL_RUN_TIME(R.s), xl_steps<R>
#define XL_OFF(R) xl_off(cpu, xl_on, xl_b, XL_LEAVING(R))
// Off the record, the steps still to run run on CPUState.
#define XL_FLUSH(R)                                                                                          \
  if constexpr (R.pn > 0) {                                                                                  \
    if (!xl_on) xl_cpu_run(cpu, xl_steps<R>, 0);                                                             \
  }
// The state at a block's end: on the record written back, off it run.
#define XL_SETTLE(R) XL_FLUSH(R) xl_put<R.s>(cpu, xl_on, xl_b, xl_lat)

// ---- edges --------------------------------------------------------------------------

// The write-back, the commit and the quiet interrupt check of an edge in a
// block on its record: 1 when the check was a quiet one, which changes
// nothing the modes depend on. The commit and the check are one call but
// on a loop's edge back (`hot`), where they are inline.
template <PsxCycBlock S, bool hot = false> XL_INLINE int xl_edge_quiet(CPUState *cpu, u32 b, XlLatencies lat) {
  psx_cyc_block_put_state<S>(cpu, lat.last, lat.before);
  if constexpr (!hot) {
    return xl_edge_commit(cpu, b + S.c);
  } else {
    psx_cyc_block_commit(b + S.c);
    if (__builtin_expect(!psx_irq_quiet(cpu), 0)) return 0;
    --g_irq_quiet_left;
    return 1;
  }
}

template <PsxCycBlock S> XL_INLINE void xl_edge_check(CPUState *cpu, bool on, u32 b, XlLatencies lat, u32 target) {
  if (!(on && xl_edge_quiet<S>(cpu, b, lat))) xl_edge_rest(cpu, on, target);
}

// Commit, interrupt check and pc for a way out to `target`. Alias bodies
// leave without the exit bookkeeping, which their trampoline's caller owns.
template <PsxCycBlock S>
XL_INLINE void xl_leave(CPUState *cpu, bool on, u32 b, XlLatencies lat, u32 target, int alias) {
  xl_edge_check<S>(cpu, on, b, lat, target);
  cpu->pc = target;
  if (!alias) xl_exit();
}

// The BIOS return: ra is read again after the interrupt check.
template <PsxCycBlock S>
XL_INLINE void xl_leave_bios_return(CPUState *cpu, bool on, u32 b, XlLatencies lat, u32 target, int alias) {
  xl_edge_check<S>(cpu, on, b, lat, target);
  cpu->pc = cpu->gpr[31];
  if (!alias) xl_exit();
}

// A branch inside the body after a full check: 1 when the function must
// leave instead of continuing at `target` natively.
template <bool bios> XL_INLINE int xl_branch_full(CPUState *cpu, bool on, bool &fast, u32 target, int alias) {
  const int r = xl_branch_rest(cpu, on, target, alias, bios);
  fast = r & 1;
  return r >> 1;
}

// The turn of a branch to its own block: 1 when the loop must leave.
XL_INLINE int xl_spin_turn(CPUState *cpu, u32 a, int alias) {
  if (__builtin_expect(!g_xl_spin_turns, 1) || --g_xl_spin_turns) return 0;
  cpu->pc = a;
  if (!alias) xl_exit();
  return 1;
}

// Whether a quiet edge back to its own block may go on with the record it
// has, written back and committed: it holds what opening the block would
// read.
template <PsxCycBlock S> constexpr bool xl_carries = psx_cyc_block_canonical(psx_cyc_block_committed(psx_cyc_block_written(S)));

// Test switch 2 at a fall-through edge: leave with pc at the next block.
XL_INLINE int xl_fall_leave(CPUState *cpu, u32 a, int alias) {
  if (__builtin_expect(g_xl_leave_at_checks < 2, 1)) return 0;
  xl_exit_flush();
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
// The entry watch, told of a routine at its top and of a case block.
XL_INLINE void xl_entry_seen(u32 address) {
  if (__builtin_expect(g_xl_entry_watch != nullptr, 0)) g_xl_entry_watch(address);
}
// Game code names itself only when it starts at the top.
template <class Fn> XL_INLINE void xl_top(void) {
  if constexpr (Fn::kind == XlKind::game) {
    g_psx_last_fn_entry = Fn::key;
    xl_entry_seen(Fn::key);
  }
}
// Entry of an alias body: a resume key of one of its blocks wins, else the
// entry when it is an extra entry point; anything else starts nothing.
template <class Fn> XL_INLINE u32 xl_alias_start(CPUState *cpu, u32 entry) {
  const u32 k = xl_take_pc(cpu);
  if (xl_in_body<Fn>(k, true)) return k;
  return xl_is_case<Fn>(entry) ? entry : 0u;
}

// The precise-slice preamble of a game block: 1 when the runtime ran it.
template <class Fn> XL_INLINE int xl_sliced(CPUState *cpu, u32 block, u32 instructions, u32 flag, int alias) {
  if constexpr (Fn::kind == XlKind::game)
    return xl_slice(cpu, block, instructions | flag << 16 | (u32)alias << 17);
  else
    return 0;
}

// ---- bodies and blocks -------------------------------------------------------

// The scope state every block opens: its address, size and end, and the
// record its first instruction steps on.
#define XL_SCOPE(c, blk, n, rec)                                                                             \
  enum : u32 { xl_blk = (blk), xl_n = (n), xl_end = xl_blk + 4u * xl_n };                                    \
  static constexpr XlRec XL_RN(c) = rec

#define XL_MAIN_BODY(name, T) XL_MAIN_BODY_(name, T, __COUNTER__)
#define XL_MAIN_BODY_(name, T, c)                                                                            \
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
        XL_SCOPE(c, xl_fn::entry, 0, xl_rec_opened());                                                       \
        bool xl_on = false;                                                                                  \
        u32 xl_b = 0;                                                                                        \
        [[maybe_unused]] XlLatencies xl_lat{PSX_CYC_RAM_LATENCY, PSX_CYC_RAM_LATENCY};

// The alias body of the function at F: the blocks from its first extra
// entry point on and its shared blocks.
#define XL_ALIAS_BODY(F) XL_ALIAS_BODY_(F, __COUNTER__)
#define XL_ALIAS_BODY_(F, c)                                                                                 \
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
        XL_SCOPE(c, xl_body_start<xl_fn>(true), 0, xl_rec_opened());                                         \
        bool xl_on = false;                                                                                  \
        u32 xl_b = 0;                                                                                        \
        [[maybe_unused]] XlLatencies xl_lat{PSX_CYC_RAM_LATENCY, PSX_CYC_RAM_LATENCY};

// The block that ends with record R holds the instructions its list gives.
#define XL_HOLDS(R, what)                                                                                    \
  static_assert(R.insns == xl_n, "the " what " does not hold as many instructions as its list gives");       \
  static_assert(!R.s.unknown, "the " what " reads a load-delay entry the kit does not follow")

// Closes the block before the one at a, whose last record is R: it holds the
// instructions its list gives and ends where a starts, past its data words
// (or one instruction later, when its delay slot is a's first instruction).
#define XL_CLOSE_BLOCK(R, a)                                                                                 \
  XL_HOLDS(R, "block before 0x" #a);                                                                         \
  static_assert(xl_end + 4u * xl_data_words<xl_fn>(xl_blk) == XL_HEX(a) ||                                   \
                    (xl_data_words<xl_fn>(xl_blk) == 0 && xl_end == XL_HEX(a) + 4u) ||                       \
                    (xl_n > 0 && xl_runs_across<xl_fn>(xl_blk) && xl_next_in_body<xl_fn>(xl_blk) == XL_HEX(a)), \
                "block 0x" #a " does not follow the block before it");                                      \
  XL_LEAVE_ACROSS(R)

// A block that runs into a block of the other body leaves through the
// dispatcher there.
#define XL_LEAVE_ACROSS(R)                                                                                   \
  if constexpr (xl_n > 0 && xl_runs_across<xl_fn>(xl_blk)) {                                                 \
    XL_SETTLE(R);                                                                                            \
    cpu->pc = xl_next_listed<xl_fn>(xl_blk);                                                                 \
    if (!xl_alias) xl_exit();                                                                                \
    return;                                                                                                  \
  }

// The block at a: a case of the switch, the precise-slice preamble (game
// code), the record opened, a pure wait's skip at its head block; its first
// instruction fetches the line.
#define XL_BLOCK(a) XL_BLOCK_(__COUNTER__, a, 0u)
// The same for the block that always asks the runtime to slice it.
#define XL_BLOCK_FORCE_SLICE(a) XL_BLOCK_(__COUNTER__, a, 1u)
#define XL_BLOCK_(c, a, flag)                                                                                \
  XL_CLOSE_BLOCK(XL_RP(c), a);                                                                               \
  XL_SETTLE(XL_RP(c));                                                                                       \
  }                                                                                                          \
  {                                                                                                          \
    __label__ xl_self;                                                                                       \
    static_assert(xl_in_body<xl_fn>(XL_HEX(a), xl_alias), "0x" #a " is no block of this body's list");       \
    XL_SCOPE(c, XL_HEX(a), xl_size<xl_fn>(XL_HEX(a)), xl_rec_opened());                                      \
    if constexpr (xl_blk != xl_fn::entry) {                                                                  \
      if (!xl_fast && xl_fall_leave(cpu, xl_blk, xl_alias)) return;                                          \
    }                                                                                                        \
  case xl_case_key<xl_fn>(XL_HEX(a)):                                                                        \
    if constexpr (xl_alias && xl_is_case<xl_fn>(XL_HEX(a))) xl_entry_seen(XL_HEX(a));                       \
    if (!xl_fast && xl_sliced<xl_fn>(cpu, xl_blk, xl_n, flag, xl_alias)) return;                             \
    u32 xl_b = g_psx_cyc_batch;                                                                              \
    constexpr u32 xl_fills = xl_fills_at<XL_FILLS_ON_RECORD, xl_blk, xl_end>;                                \
    bool xl_on = (xl_fast || xl_fits_outside<XL_MAY_OUTSIDE, xl_n, xl_fills>(xl_b)) &&                        \
                 psx_cyc_block_opens(cpu, xl_b) && xl_opening_lines<XL_FILLS_ON_RECORD, xl_blk, xl_end>();   \
    [[maybe_unused]] XlLatencies xl_lat{PSX_CYC_RAM_LATENCY, PSX_CYC_RAM_LATENCY};                           \
  xl_self:                                                                                                   \
    __attribute__((unused));                                                                                 \
    XL_WAIT_TOP()

// The end of a body: its last block ends where the list says, and leaves
// on every path (a transfer, a fall into the next function or a block of the
// other body), so no path runs off the end.
#define XL_END XL_END_(__COUNTER__)
#define XL_END_(c)                                                                                           \
  XL_HOLDS(XL_RP(c), "last block");                                                                          \
  static_assert(xl_body_ends_at<xl_fn>(xl_end, xl_alias), "the last block does not end where the list ends"); \
  static_assert(XL_RP(c).gone || (xl_n > 0 && xl_runs_across<xl_fn>(xl_blk)),                                \
                "the last block runs off the end of its function: end it with its transfer or XL_FALLS_INTO"); \
  XL_LEAVE_ACROSS(XL_RP(c))                                                                                  \
  }                                                                                                          \
  }                                                                                                          \
  }

// ---- edges ---------------------------------------------------------------

// An edge to t after a branch or jump at `from` (a note of kind), with
// record R: a block of this body continues natively after the interrupt
// check (its own block is an endless loop, bounded in tests); anything else
// leaves through the dispatcher, and its target is noted for the closure
// check. `why` is the error for an address inside the function that starts
// no block.
#define XL_EDGE(R, t, why, kind, from)                                                                       \
  do {                                                                                                       \
    static_assert(xl_has<xl_fn>(t) || !xl_inside<xl_fn>(t), why);                                            \
    static_assert(R.pn == 0, "an edge with steps still to run");                                             \
    if constexpr (xl_in_body<xl_fn>(t, xl_alias)) {                                                          \
      if (xl_on && xl_edge_quiet<R.s, ((t) <= xl_blk)>(cpu, xl_b, xl_lat)) {                                    \
        if constexpr ((t) == xl_blk) {                                                                       \
          if (xl_spin_turn(cpu, (t), xl_alias)) return;                                                      \
          if constexpr (xl_carries<R.s>) {                                                                   \
            /* outside the nesting the block opens again: its bound is asked anew */                        \
            if (!xl_alias || xl_fast) {                                                                      \
              xl_b = 0;                                                                                      \
              goto xl_self;                                                                                  \
            }                                                                                                \
          }                                                                                                  \
        }                                                                                                    \
        xl_k = xl_case_key<xl_fn>(t);                                                                        \
        goto xl_again;                                                                                       \
      }                                                                                                      \
      if (xl_branch_full<xl_bios>(cpu, xl_on, xl_fast, (t), xl_alias)) return;                               \
      if ((t) == xl_blk && xl_spin_turn(cpu, (t), xl_alias)) return;                                        \
      xl_k = xl_case_key<xl_fn>(t);                                                                          \
      goto xl_again;                                                                                         \
    } else {                                                                                                 \
      XL_NOTE_EDGE(kind, from, t);                                                                           \
      xl_leave<R.s>(cpu, xl_on, xl_b, xl_lat, (t), xl_alias);                                                \
      return;                                                                                                \
    }                                                                                                        \
  } while (0)
