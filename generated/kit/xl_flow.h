// Private to generated/kit.
// Branches, jumps, calls and returns. A transfer is the last but one
// instruction of its block and takes its delay slot as its last argument:
//   BEQ(8010AECC, v0, zero, 8010AF10, SLTI(8010AED0, v0, a0, 1025));
// Its condition and target are read before the slot runs; after the slot
// every edge goes through the dispatcher's interrupt check: to a block of
// the same body natively, anywhere else by leaving the function. A call's
// return address is a block of its function (or the function's end when
// nothing follows the call).
//
// Each transfer is written in two halves around its slot, each taking the
// counter: the transfer's own step, then the edges on the slot's record.
#pragma once

#include "core/irq/kernel_escape.h"
#include "generated/kit/xl_insn.h"

#define XL_TRANSFER(c, pc)                                                                                   \
  XL_I(c, pc);                                                                                               \
  static_assert(XL_HEX(pc) + 8u == xl_end, "the transfer at 0x" #pc " is not the last but one instruction of its block")
#define XL_TAKEN(R, target, kind, from)                                                                      \
  XL_EDGE(R, XL_HEX(target), "the target 0x" #target " lies inside its function but starts no block", kind, from)
#define XL_NOT_TAKEN(R, pc)                                                                                  \
  XL_EDGE(R, XL_HEX(pc) + 8u, "the instruction after the delay slot of 0x" #pc " starts no block", xl_edge_next, XL_HEX(pc))

// A transfer's own step, with the registers of mask.
#define XL_XFER(c, pc, mask)                                                                                 \
  XL_TRANSFER(c, pc);                                                                                        \
  static constexpr XlRec XL_RN(c) = xl_rec_stepped(XL_RF(c), (mask), XL_HEX(pc));                           \
  XL_FIX(XL_RN(c))

#define XL_COND(c, pc, mask, cond) XL_XFER(c, pc, mask); const bool xl_take_##pc = (cond)
#define XL_COND_EDGES(c, pc, target)                                                                         \
  XL_SLOT_LAST(c, pc);                                                                                       \
  if (xl_take_##pc) XL_TAKEN(XL_RN(c), target, xl_edge_jump, XL_HEX(pc));                                    \
  XL_NOT_TAKEN(XL_RN(c), pc)
// (The slot is pasted to its prefix in the form that receives it: an
// argument handed on would be expanded before the form's own counter.)
#define BEQ(pc, rs, rt, target, slot)                                                                        \
  XL_COND(__COUNTER__, pc, XL_M2(rs, rt), XL_R(rs) == XL_R(rt)); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)
#define BNE(pc, rs, rt, target, slot)                                                                        \
  XL_COND(__COUNTER__, pc, XL_M2(rs, rt), XL_R(rs) != XL_R(rt)); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)
#define BLEZ(pc, rs, target, slot)                                                                           \
  XL_COND(__COUNTER__, pc, xl_m(xl_##rs), (s32)XL_R(rs) <= 0); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)
#define BGTZ(pc, rs, target, slot)                                                                           \
  XL_COND(__COUNTER__, pc, xl_m(xl_##rs), (s32)XL_R(rs) > 0); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)
#define BLTZ(pc, rs, target, slot)                                                                           \
  XL_COND(__COUNTER__, pc, xl_m(xl_##rs), (s32)XL_R(rs) < 0); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)
#define BGEZ(pc, rs, target, slot)                                                                           \
  XL_COND(__COUNTER__, pc, xl_m(xl_##rs), (s32)XL_R(rs) >= 0); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)

// beq rs, rt over the rest of its block, to the next block: taken, it is an
// edge like any branch; not taken, the instructions after its slot run and
// the block runs into the next one with no check, as the guest code has no
// resume point between them.
//   BEQ_OVER(80121F70, v1, zero, 80121F7C, ADDU(80121F74, a3, a3, v0));
//   SB(80121F78, zero, 0, a3);
#define BEQ_OVER(pc, rs, rt, target, slot) XL_OVER(__COUNTER__, pc, rs, rt, target); XL_DEFER_##slot; XL_OVER_EDGE(__COUNTER__, pc, target)
#define XL_OVER(c, pc, rs, rt, target)                                                                       \
  XL_I(c, pc);                                                                                               \
  static_assert(XL_HEX(target) == xl_end, "the branch at 0x" #pc " does not go to the end of its block");     \
  static_assert(XL_HEX(pc) + 8u < xl_end, "the branch at 0x" #pc " goes over nothing: write BEQ");            \
  static constexpr XlRec XL_RN(c) = xl_rec_stepped(XL_RF(c), XL_M2(rs, rt), XL_HEX(pc));                     \
  XL_FIX(XL_RN(c));                                                                                          \
  const bool xl_take_##pc = XL_R(rs) == XL_R(rt)
#define XL_OVER_EDGE(c, pc, target) XL_SLOT_DONE(c, pc); if (xl_take_##pc) XL_TAKEN(XL_RN(c), target, xl_edge_jump, XL_HEX(pc))

// j target, and b target (beq zero, zero).
#define J(pc, target, slot) XL_XFER(__COUNTER__, pc, 0); XL_DEFER_##slot; XL_J_EDGE(__COUNTER__, pc, target)
#define XL_J_EDGE(c, pc, target) XL_SLOT_LAST(c, pc); XL_TAKEN(XL_RN(c), target, xl_edge_jump, XL_HEX(pc))
#define B(pc, target, slot) XL_XFER(__COUNTER__, pc, 0); XL_DEFER_##slot; XL_J_EDGE(__COUNTER__, pc, target)

// The way out of a call or jump through a register, to t.
#define XL_OUT(c, pc, t)                                                                                     \
  XL_SLOT_LAST(c, pc);                                                                                       \
  xl_leave<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, (t), xl_alias);                                                     \
  return

#define XL_RETURNS(pc)                                                                                       \
  static_assert(xl_returns_to<xl_fn>(XL_HEX(pc) + 8u), "the call at 0x" #pc " returns to no block of its function")

// jal target: ra is written before the delay slot runs.
#define JAL(pc, target, slot)                                                                                \
  XL_NOTE_EDGE(xl_edge_call, XL_HEX(pc), XL_HEX(target));                                                    \
  XL_JAL(__COUNTER__, pc); XL_DEFER_##slot; XL_OUT(__COUNTER__, pc, XL_HEX(target))
#define XL_JAL(c, pc) XL_XFER(c, pc, xl_m(xl_ra)); XL_RETURNS(pc); xl_set(cpu, xl_ra, XL_HEX(pc) + 8u)
// jalr rd, rs: the target is rs before rd is written.
#define XL_JALR(c, pc, rd, rs)                                                                               \
  const u32 xl_to_##pc = XL_R(rs);                                                                           \
  XL_XFER(c, pc, XL_M2(rd, rs));                                                                             \
  XL_RETURNS(pc);                                                                                            \
  xl_set(cpu, xl_##rd, XL_HEX(pc) + 8u)
#define JALR(pc, rd, rs, slot) XL_JALR(__COUNTER__, pc, rd, rs); XL_DEFER_##slot; XL_OUT(__COUNTER__, pc, xl_to_##pc)
// jalr through a routine word that may still be 0: a 0 goes on at the
// return point instead of calling address 0.
#define JALR_IF_SET(pc, rd, rs, slot)                                                                        \
  XL_JALR(__COUNTER__, pc, rd, rs); XL_DEFER_##slot; XL_OUT(__COUNTER__, pc, xl_to_##pc != 0u ? xl_to_##pc : XL_HEX(pc) + 8u)
// bltzal / bgezal: ra is written whether or not the call is taken.
#define XL_COND_CALL(c, pc, rs, cond)                                                                        \
  XL_XFER(c, pc, xl_m(xl_##rs, xl_ra));                                                                      \
  XL_RETURNS(pc);                                                                                            \
  const bool xl_take_##pc = (cond);                                                                          \
  xl_set(cpu, xl_ra, XL_HEX(pc) + 8u)
#define XL_COND_CALL_EDGES(c, pc, target)                                                                    \
  XL_SLOT_LAST(c, pc);                                                                                       \
  XL_NOTE_EDGE(xl_edge_call, XL_HEX(pc), XL_HEX(target));                                                    \
  if (xl_take_##pc) {                                                                                        \
    xl_leave<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, XL_HEX(target), xl_alias);                                        \
    return;                                                                                                  \
  }                                                                                                          \
  XL_NOT_TAKEN(XL_RN(c), pc)
#define BLTZAL(pc, rs, target, slot)                                                                         \
  XL_COND_CALL(__COUNTER__, pc, rs, (s32)XL_R(rs) < 0); XL_DEFER_##slot; XL_COND_CALL_EDGES(__COUNTER__, pc, target)
#define BGEZAL(pc, rs, target, slot)                                                                         \
  XL_COND_CALL(__COUNTER__, pc, rs, (s32)XL_R(rs) >= 0); XL_DEFER_##slot; XL_COND_CALL_EDGES(__COUNTER__, pc, target)

// jr rs, the return when rs is ra. In BIOS code the return's target is ra
// read again after the interrupt check.
#define XL_JR(c, pc, rs) const u32 xl_to_##pc = XL_R(rs); XL_XFER(c, pc, xl_m(xl_##rs))
#define XL_JR_OUT(c, pc, rs)                                                                                 \
  XL_SLOT_LAST(c, pc);                                                                                       \
  if constexpr (xl_bios && xl_##rs == xl_ra)                                                                 \
    xl_leave_bios_return<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, xl_to_##pc, xl_alias);                                \
  else                                                                                                       \
    xl_leave<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, xl_to_##pc, xl_alias);                                            \
  return
#define JR(pc, rs, slot) XL_JR(__COUNTER__, pc, rs); XL_DEFER_##slot; XL_JR_OUT(__COUNTER__, pc, rs)
// jr rs to an address loaded from a table of entry points: a value that
// names one of the listed blocks of this body continues there natively
// (after the check every taken jump makes); any other leaves through the
// dispatcher. JR_TABLE(000005A0, t1, (000005B8, 000005C0), slot).
#define XL_TABLE_CASE(pc, t)                                                                                 \
  static_assert(xl_in_body<xl_fn>(XL_HEX(t), xl_alias), "the table target 0x" #t " of 0x" #pc " is no block of this body"); \
  XL_NOTE_EDGE(xl_edge_case, XL_HEX(pc), XL_HEX(t));                                                        \
  if (xl_to_##pc == XL_HEX(t)) XL_TAKEN(xl_r_table, t, xl_edge_case, XL_HEX(pc));
#define XL_TABLE_OUT(c, pc, targets)                                                                         \
  XL_SLOT_LAST(c, pc);                                                                                       \
  static constexpr XlRec xl_r_table = XL_RN(c);                                                              \
  XL_EACH(XL_TABLE_CASE, pc, XL_UNPAREN targets)                                                             \
  xl_leave<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, xl_to_##pc, xl_alias);                                              \
  return
#define JR_TABLE(pc, rs, targets, slot) XL_JR(__COUNTER__, pc, rs); XL_DEFER_##slot; XL_TABLE_OUT(__COUNTER__, pc, targets)
// jr rs through a routine word that stays 0 until something fills it in:
// a 0 returns to ra instead of jumping to address 0.
#define JR_IF_SET(pc, rs, slot)                                                                              \
  XL_JR(__COUNTER__, pc, rs); XL_DEFER_##slot; XL_OUT(__COUNTER__, pc, xl_to_##pc != 0u ? xl_to_##pc : XL_R(ra))
// The return of the BIOS routine that restores a saved register state.
#define JR_RESTORED(pc, rs, slot) XL_JR(__COUNTER__, pc, rs); XL_DEFER_##slot; XL_RESTORED_OUT(__COUNTER__, pc)
#define XL_RESTORED_OUT(c, pc)                                                                               \
  XL_SLOT_LAST(c, pc);                                                                                       \
  xl_leave<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, xl_to_##pc, xl_alias);                                              \
  psx_restore_state_escape();                                                                                \
  return

// The guest code runs off the end of the function into the next one: F,
// the number in the next function's name, starts where this one ends. It
// runs natively, without the dispatcher; in kernel code it goes through the
// dispatcher with pc in ROM form, so the next function runs only while its
// bytes in RAM are still the image's. The callee's local name carries F:
// block-scope declarations of one name with C linkage are one entity, and
// the compiler would keep a single label for all of them in a file.
#define XL_FALLS_INTO(F) XL_FALLS_INTO_(__COUNTER__, F)
#define XL_FALLS_INTO_(c, F)                                                                                 \
  static_assert(xl_end == xl_fn_end<xl_fn>() && xl_bios_key(xl_end) == xl_bios_key(XL_HEX(F)),               \
                "0x" #F " does not start where this function ends");                                         \
  XL_NOTE_EDGE(xl_edge_falls_into, xl_end - 4u, XL_HEX(F));                                                  \
  static constexpr XlRec XL_RN(c) = xl_rec_gone(XL_RP(c));                                                   \
  XL_SETTLE(XL_RN(c));                                                                                       \
  if constexpr (xl_bios_kernel_key(xl_fn::key)) {                                                            \
    cpu->pc = xl_bios_resume_form(xl_end);                                                                   \
    xl_exit();                                                                                               \
  } else {                                                                                                   \
    if (!xl_fast && xl_fall_leave(cpu, xl_end, xl_alias)) return;                                            \
    void xl_game_next_##F(CPUState *) __asm__("func_" #F);                                                   \
    void xl_bios_next_##F(CPUState *) __asm__("ReduZERE_func_" #F);                                          \
    if constexpr (xl_bios)                                                                                   \
      xl_bios_next_##F(cpu);                                                                                 \
    else                                                                                                     \
      xl_game_next_##F(cpu);                                                                                 \
    if (!xl_alias) xl_exit();                                                                                \
  }                                                                                                          \
  return

// The guest code runs off the end of the function into F, which has no
// translation of its own (yet): it leaves through the dispatcher with pc = F,
// the same guest path without a native call.
#define XL_FALLS_OUT(F) XL_FALLS_OUT_(__COUNTER__, F)
#define XL_FALLS_OUT_(c, F)                                                                                  \
  static_assert(xl_end == xl_fn_end<xl_fn>() && xl_end == XL_HEX(F),                                         \
                "0x" #F " does not start where this function ends");                                         \
  XL_NOTE_EDGE(xl_edge_falls_out, xl_end - 4u, XL_HEX(F));                                                   \
  static constexpr XlRec XL_RN(c) = xl_rec_gone(XL_RP(c));                                                   \
  XL_SETTLE(XL_RN(c));                                                                                       \
  cpu->pc = xl_end;                                                                                          \
  if (!xl_alias) xl_exit();                                                                                  \
  return
