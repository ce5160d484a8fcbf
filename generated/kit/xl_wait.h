// Private to generated/kit.
// Pure waits: a loop whose pass changes nothing but a counter (a word in
// memory the pass steps, and the register that holds it, if any), or
// nothing at all, and reads only words no device changes between two of its
// events (RAM that an interrupt handler writes, I_STAT, a port's status
// between its events). At the top of the loop's head block the kit charges
// the passes that fit before the next device deadline at once, as they
// would have run, and leaves the counter where they would have left it
// (core/interp/wait_skip). Written before the function's declaration,
// naming the head block:
//   XL_PURE_WAIT(BFC07614)
//   XL_COUNTED_WAIT(8010628C, v1, 0x10, sp, -1, -1)  // v1 and 0x10(sp), down by 1, out at -1
//   XL_REG_COUNTED_WAIT(BFC07C34, s5, -1, -1)        // s5 alone, down by 1, out at -1
// (zero for the register: the word alone).
// A wait bounded by a time-out on a root counter, as the controller driver
// keeps one, reads the counter's count once a pass into a register: the
// count, plus the target (0x10000 without one) once it has restarted below
// the start; it leaves once that less the start, in units of 8 clocks
// (eighths of the count on the system clock), reaches the limit. Its passes
// are skipped up to the pass that finds the time-out run out, the counter
// reaching its target or wrapping, or the next device deadline; the start
// and the limit are registers or RAM words:
//   XL_TIMEOUT_WAIT(8012A600, a0, 2, a2, a3)                    // counter 2 into a0
//   XL_TIMEOUT_WAIT_WORDS(8012A6D8, a0, 2, 0x801B3078, 0x801B307C)
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "generated/kit/xl_calls.h"
#include "generated/kit/xl_regs.h"

struct XlWait {
  u32 blk;  // the head block (0: none)
  u32 reg;  // the register that holds the counter, or a time-out's count (0: none)
  u32 base; // the register its word is addressed by (0: no word)
  s32 off;  // the word at off(base)
  s32 step; // what a pass adds to it: 1 or -1
  u32 exit; // the value the pass that leaves the loop would step it to
  // A time-out wait: 1 + the root counter it reads (0: none), and where its
  // start and limit are: a register (below 32) or a RAM word's address.
  u32 timer = 0, start = 0, limit = 0;
};

template <u32 blk> inline constexpr XlWait xl_wait = {0, 0, 0, 0, 0, 0};
#define XL_PURE_WAIT(B) template <> inline constexpr XlWait xl_wait<0x##B##u> = {0x##B##u, 0, 0, 0, 0, 0};
#define XL_TIMEOUT_WAIT(B, reg, timer, start, limit)                                                         \
  static_assert((timer) < 3 && xl_##reg != xl_zero, "a time-out's count is a root counter's, in a register"); \
  template <>                                                                                                \
  inline constexpr XlWait xl_wait<0x##B##u> = {0x##B##u, xl_##reg, 0, 0, 0, 0, (timer) + 1u, xl_##start, xl_##limit};
#define XL_TIMEOUT_WAIT_WORDS(B, reg, timer, start, limit)                                                   \
  static_assert((timer) < 3 && xl_##reg != xl_zero, "a time-out's count is a root counter's, in a register"); \
  static_assert((start) >= 32u && (limit) >= 32u && (start) % 4 == 0 && (limit) % 4 == 0, "RAM words");      \
  template <>                                                                                                \
  inline constexpr XlWait xl_wait<0x##B##u> = {0x##B##u, xl_##reg, 0, 0, 0, 0, (timer) + 1u, (start), (limit)};
#define XL_COUNTED_WAIT(B, reg, off, base, step, exit)                                                       \
  static_assert((step) == 1 || (step) == -1, "a wait's counter steps by one");                               \
  static_assert((off) % 4 == 0 && (off) >= -0x8000 && (off) < 0x8000, "a counter's word is a word");         \
  static_assert(xl_##base != xl_zero, "a counter's word has a base register");                               \
  template <> inline constexpr XlWait xl_wait<0x##B##u> = {0x##B##u, xl_##reg, xl_##base, (off), (step), (u32)(exit)};
#define XL_REG_COUNTED_WAIT(B, reg, step, exit)                                                              \
  static_assert((step) == 1 || (step) == -1, "a wait's counter steps by one");                               \
  static_assert(xl_##reg != xl_zero, "a counter without a word is a register");                              \
  template <> inline constexpr XlWait xl_wait<0x##B##u> = {0x##B##u, xl_##reg, 0, 0, (step), (u32)(exit)};

PSX_EXTERN_C_BEGIN
// At the top of a pass of wait w: the passes skipped (0 for none).
u32 xl_wait_pass(CPUState *cpu, const XlWait *w);
PSX_EXTERN_C_END

// The head block's preamble, with the batch it opened with read again.
#define XL_WAIT_TOP()                                                                                        \
  if constexpr (xl_wait<xl_blk>.blk != 0) {                                                                  \
    if (xl_fast && xl_wait_pass(cpu, &xl_wait<xl_blk>)) xl_b = g_psx_cyc_batch;                              \
  }
