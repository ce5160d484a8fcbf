// Private to generated/kit.
// Host guards where the guest code would run away on input outside its
// callers' contract. A guard is no guest instruction: it looks at guest
// memory or registers without an access or a cycle of its own and, when it
// holds, goes on at `target` as a taken branch does. The guest words carry
// no such check, so a case that trips one runs in a fixture without the
// listing.
//   XL_GUARD_WORD_OUTSIDE(8010DF04, 0, a1, 1, 7);   the word at 0(a1) outside 1..7
//   XL_GUARD_SCRATCH_PAST(8010E110, a1, a3, 0xB0);  a1 in the scratchpad, a3 + 0xB0 past its end
//   XL_GUARD_COUNT_OUTSIDE(8011F97C, 0, s0, s1);    the half-word at 0(s0) outside 1..s1 (unsigned)
//   XL_GUARD_RAM_PAST(80124320, a1, 4);             a1 + 4 past the end of RAM
#pragma once

#include "core/bus/raw_access.h"
#include "generated/kit/xl_flow.h"

constexpr u32 xl_scratch_base = 0x1F800000u;
constexpr u32 xl_scratch_size = 0x400u;
constexpr u32 xl_ram_size = 0x200000u;

inline bool xl_guard_word_outside(u32 word, s32 lo, s32 hi) { return (s32)word < lo || (s32)word > hi; }

inline bool xl_guard_scratch_past(u32 area, u32 reg, u32 size) {
  if ((area & 0x1FFFFFFFu) - xl_scratch_base >= xl_scratch_size) return false;
  return (reg & 0x1FFFFFFFu) + size > xl_scratch_base + xl_scratch_size;
}

inline bool xl_guard_count_outside(u32 count, u32 left) { return count - 1u >= left; }

// Any segment's view of RAM; an address outside RAM is past it too.
inline bool xl_guard_ram_past(u32 reg, u32 size) { return (u64)(reg & 0x1FFFFFFFu) + size > xl_ram_size; }

// A guard takes the counter to find the record its taken edge writes back;
// off the record the steps still to run run first.
#define XL_GUARD_TAKEN(c, target)                                                                            \
  {                                                                                                          \
    XL_FLUSH(XL_RN(c))                                                                                       \
    XL_TAKEN(xl_rec_flushed(XL_RN(c)), target, xl_edge_guard, xl_blk);                                                              \
  }
#define XL_GUARD_WORD_OUTSIDE(target, off, base, lo, hi) XL_GUARD_WORD_OUTSIDE_(__COUNTER__, target, off, base, lo, hi)
#define XL_GUARD_WORD_OUTSIDE_(c, target, off, base, lo, hi)                                                 \
  XL_SIMM(target, off);                                                                                      \
  XL_PASS(c);                                                                                                \
  if (xl_guard_word_outside(psx_read_word_raw(XL_ADDR(off, base)), (lo), (hi))) XL_GUARD_TAKEN(c, target)

#define XL_GUARD_SCRATCH_PAST(target, area, reg, size) XL_GUARD_SCRATCH_PAST_(__COUNTER__, target, area, reg, size)
#define XL_GUARD_SCRATCH_PAST_(c, target, area, reg, size)                                                   \
  XL_PASS(c);                                                                                                \
  if (xl_guard_scratch_past(XL_R(area), XL_R(reg), (size))) XL_GUARD_TAKEN(c, target)

#define XL_GUARD_COUNT_OUTSIDE(target, off, base, left) XL_GUARD_COUNT_OUTSIDE_(__COUNTER__, target, off, base, left)
#define XL_GUARD_COUNT_OUTSIDE_(c, target, off, base, left)                                                  \
  XL_SIMM(target, off);                                                                                      \
  XL_PASS(c);                                                                                                \
  if (xl_guard_count_outside(psx_read_half_raw(XL_ADDR(off, base)), XL_R(left))) XL_GUARD_TAKEN(c, target)

#define XL_GUARD_RAM_PAST(target, reg, size) XL_GUARD_RAM_PAST_(__COUNTER__, target, reg, size)
#define XL_GUARD_RAM_PAST_(c, target, reg, size)                                                             \
  XL_PASS(c);                                                                                                \
  if (xl_guard_ram_past(XL_R(reg), (size))) XL_GUARD_TAKEN(c, target)
