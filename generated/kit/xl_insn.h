// Private to generated/kit.
// One form per guest instruction, named by its mnemonic, its guest pc first
// and its operands in assembler order: ADDIU(8010AEDC, at, at, 0x416C),
// LH(8010AEE4, v0, 0x416C, at). Each form checks at compile time that its pc
// lies in the current block and is the only instruction there (the block
// then checks their count), fetches the line where the pc starts one (or
// always, in uncached code), steps the record with the registers it names
// and has its effect. Transfers are in generated/kit/xl_flow.h.
//
// A form takes the counter once (its first argument below) and names its
// record after it: XL_RF the record after the line fetch, XL_RN after the
// instruction.
#pragma once

#include "core/dispatch/syscall.h"
#include "generated/kit/xl_ops.h"

#define XL_RF(c) XL_CAT(xl_f_, c)
#define XL_RS(c) XL_CAT(xl_s_, c)

// The position checks and the line fetch of the instruction at pc.
#define XL_I(c, pc)                                                                                          \
  static_assert((XL_HEX(pc) & 3u) == 0 && XL_HEX(pc) - xl_blk < 4u * xl_n,                                   \
                "instruction 0x" #pc " lies outside its block");                                             \
  enum { xl_i_##pc = c };                                                                                    \
  static constexpr XlRec XL_RF(c) = xl_rec_fetched(XL_RP(c), XL_HEX(pc), xl_blk, XL_FILLS_ON_RECORD);        \
  if constexpr (xl_fetches(XL_HEX(pc), xl_blk)) {                                                          \
    XL_FETCH(XL_RP(c), XL_RF(c), XL_HEX(pc))                                                               \
  }

// An instruction whose record is its plain step with the registers of mask
// (off the record it runs on CPUState with the next thing that reads the
// load state or the clock).
#define XL_STEPPED(c, pc, mask)                                                                              \
  XL_I(c, pc);                                                                                               \
  static constexpr XlRec XL_RN(c) = xl_rec_stepped(XL_RF(c), (mask), XL_HEX(pc));                            \
  XL_FIX(XL_RN(c))

#define XL_SIMM(pc, v) static_assert((long long)(v) >= -32768 && (long long)(v) <= 32767, "the immediate of 0x" #pc " needs 16 signed bits")
#define XL_UIMM(pc, v) static_assert((long long)(v) >= 0 && (long long)(v) <= 65535, "the immediate of 0x" #pc " needs 16 unsigned bits")
#define XL_SHAMT(pc, v) static_assert((long long)(v) >= 0 && (long long)(v) <= 31, "the shift of 0x" #pc " is not 0 to 31")

#define XL_R(r) cpu->gpr[xl_##r]
#define XL_ALU(c, pc, rd, mask, v) XL_STEPPED(c, pc, mask); xl_set(cpu, xl_##rd, v)
#define XL_M2(a, b) xl_m(xl_##a, xl_##b)
#define XL_M3(a, b, c) xl_m(xl_##a, xl_##b, xl_##c)
#define XL_ADDR(off, base) (XL_R(base) + (u32)(s32)(off))

// ---- ALU with an immediate: rt, rs, immediate ------------------------------------
#define ADDIU(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), XL_R(rs) + (u32)(s32)(imm))
#define ADDI(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_TRAP(__COUNTER__, pc, rt, XL_M2(rt, rs), (s64)(s32)XL_R(rs) + (s64)(imm))
#define SLTI(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), (s32)XL_R(rs) < (s32)(imm) ? 1u : 0u)
#define SLTIU(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), XL_R(rs) < (u32)(s32)(imm) ? 1u : 0u)
#define ANDI(pc, rt, rs, imm) XL_UIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), XL_R(rs) & (u32)(imm))
#define ORI(pc, rt, rs, imm) XL_UIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), XL_R(rs) | (u32)(imm))
#define XORI(pc, rt, rs, imm) XL_UIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), XL_R(rs) ^ (u32)(imm))
#define LUI(pc, rt, imm) XL_UIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, xl_m(xl_##rt), (u32)(imm) << 16)
// li rt, imm (addiu rt, zero, imm) and move rd, rs (addu rd, rs, zero).
#define LI(pc, rt, imm) ADDIU(pc, rt, zero, imm)
#define MOVE(pc, rd, rs) ADDU(pc, rd, rs, zero)
#define NOP(pc) XL_STEPPED(__COUNTER__, pc, 0)

// ---- ALU on registers: rd, rs, rt ----------------------------------------------
#define ADDU(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) + XL_R(rt))
#define SUBU(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) - XL_R(rt))
#define ADD(pc, rd, rs, rt) XL_TRAP(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), (s64)(s32)XL_R(rs) + (s64)(s32)XL_R(rt))
#define SUB(pc, rd, rs, rt) XL_TRAP(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), (s64)(s32)XL_R(rs) - (s64)(s32)XL_R(rt))
#define AND(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) & XL_R(rt))
#define OR(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) | XL_R(rt))
#define XOR(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) ^ XL_R(rt))
#define NOR(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), ~(XL_R(rs) | XL_R(rt)))
#define SLT(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), (s32)XL_R(rs) < (s32)XL_R(rt) ? 1u : 0u)
#define SLTU(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) < XL_R(rt) ? 1u : 0u)

// ADD, ADDI and SUB: a result that does not fit 32 signed bits traps at pc
// with rd unchanged.
#define XL_TRAP(c, at, rd, mask, v)                                                                          \
  XL_STEPPED(c, at, mask);                                                                                   \
  {                                                                                                          \
    const s64 xl_v = (v);                                                                                    \
    if (__builtin_expect(xl_v != (s64)(s32)xl_v, 0)) {                                                       \
      XL_OFF(XL_RN(c));                                                                                      \
      cpu->pc = XL_HEX(at);                                                                                  \
      psx_arith_overflow(cpu);                                                                               \
    }                                                                                                        \
    xl_set(cpu, xl_##rd, (u32)xl_v);                                                                         \
  }

// ---- shifts: rd, rt, amount (or rs) ----------------------------------------------
#define SLL(pc, rd, rt, sa) XL_SHAMT(pc, sa); XL_ALU(__COUNTER__, pc, rd, XL_M2(rd, rt), XL_R(rt) << (sa))
#define SRL(pc, rd, rt, sa) XL_SHAMT(pc, sa); XL_ALU(__COUNTER__, pc, rd, XL_M2(rd, rt), XL_R(rt) >> (sa))
#define SRA(pc, rd, rt, sa) XL_SHAMT(pc, sa); XL_ALU(__COUNTER__, pc, rd, XL_M2(rd, rt), (u32)((s32)XL_R(rt) >> (sa)))
#define SLLV(pc, rd, rt, rs) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rt, rs), XL_R(rt) << (XL_R(rs) & 31u))
#define SRLV(pc, rd, rt, rs) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rt, rs), XL_R(rt) >> (XL_R(rs) & 31u))
#define SRAV(pc, rd, rt, rs) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rt, rs), (u32)((s32)XL_R(rt) >> (XL_R(rs) & 31u)))

// ---- multiply and divide ---------------------------------------------------------
// An instruction that reads the clock: its step, then the steps still to run
// off the record (XL_RS the record after the step, XL_RN after the run).
#define XL_TIMED(c, pc, mask)                                                                                \
  XL_I(c, pc);                                                                                               \
  static constexpr XlRec XL_RS(c) = xl_rec_stepped(XL_RF(c), (mask), XL_HEX(pc));                            \
  static constexpr XlRec XL_RN(c) = xl_rec_flushed(XL_RS(c));                                                \
  XL_FIX(XL_RS(c));                                                                                          \
  XL_FLUSH(XL_RS(c))
// The unit's busy time counts from now, the record's batch included.
#define XL_MULDIV(c, pc, rs, rt, fn) XL_TIMED(c, pc, XL_M2(rs, rt)) xl_clock(xl_on, xl_b, xl_charged(XL_RS(c))); fn(cpu, XL_R(rs), XL_R(rt))
#define MULT(pc, rs, rt) XL_MULDIV(__COUNTER__, pc, rs, rt, xl_mult)
#define MULTU(pc, rs, rt) XL_MULDIV(__COUNTER__, pc, rs, rt, xl_multu)
#define DIV(pc, rs, rt) XL_MULDIV(__COUNTER__, pc, rs, rt, xl_div)
#define DIVU(pc, rs, rt) XL_MULDIV(__COUNTER__, pc, rs, rt, xl_divu)
#define XL_MFHILO(c, pc, rd, field)                                                                          \
  XL_TIMED(c, pc, xl_m(xl_##rd))                                                                             \
  xl_muldiv_wait(cpu, xl_on, xl_b, xl_pa<XL_RS(c).s>, xl_pb<XL_RS(c).s>, XL_RUN_TIME(XL_RS(c).s));         \
  xl_set(cpu, xl_##rd, cpu->field)
#define MFHI(pc, rd) XL_MFHILO(__COUNTER__, pc, rd, hi)
#define MFLO(pc, rd) XL_MFHILO(__COUNTER__, pc, rd, lo)
#define MTHI(pc, rs) XL_STEPPED(__COUNTER__, pc, xl_m(xl_##rs)); cpu->hi = XL_R(rs)
#define MTLO(pc, rs) XL_STEPPED(__COUNTER__, pc, xl_m(xl_##rs)); cpu->lo = XL_R(rs)

// ---- loads: rt, offset, base -----------------------------------------------------
// The load's timing is its step; its mask is the base register. The value:
// BIOS code checks alignment, then the record's load or the bus. A polling
// wait's loads take their latency when they run (xl_load).
#define XL_LOADED(c, pc, rt, base)                                                                           \
  XL_I(c, pc);                                                                                               \
  static constexpr XlRec XL_RN(c) =                                                                          \
      xl_rec_flushed(xl_rec_loaded<xl_polling<xl_fn::key>>(XL_RF(c), xl_##rt, xl_m(xl_##base), XL_HEX(pc))); \
  XL_FIX(XL_RN(c))
// The load of counter c as xl_load takes it.
#define XL_LOAD_OF(c, N)                                                                                     \
  xl_load<N, xl_polling<xl_fn::key>, xl_keeps_before<XL_RF(c).s>, xl_charged(XL_RN(c))>
#define XL_VALUE(c, pc, rt, base, N, addr)                                                                   \
  (xl_align<xl_bios, N>(cpu, xl_on, xl_b, XL_LEAVING(XL_RF(c)), XL_HEX(pc), addr),                           \
   XL_LOAD_OF(c, N)(cpu, xl_on, xl_b, xl_lat, XL_LEAVING(XL_RF(c)), addr, xl_##rt, xl_m(xl_##base)))
#define XL_LD(c, pc, rt, off, base, N, cast)                                                                 \
  XL_SIMM(pc, off);                                                                                          \
  XL_LOADED(c, pc, rt, base);                                                                                \
  {                                                                                                          \
    const u32 xl_a = XL_ADDR(off, base);                                                                     \
    xl_set(cpu, xl_##rt, (u32)(cast)XL_VALUE(c, pc, rt, base, N, xl_a));                                     \
  }
#define LW(pc, rt, off, base) XL_LD(__COUNTER__, pc, rt, off, base, 4, u32)
#define LH(pc, rt, off, base) XL_LD(__COUNTER__, pc, rt, off, base, 2, s16)
#define LHU(pc, rt, off, base) XL_LD(__COUNTER__, pc, rt, off, base, 2, u16)
#define LB(pc, rt, off, base) XL_LD(__COUNTER__, pc, rt, off, base, 1, s8)
#define LBU(pc, rt, off, base) XL_LD(__COUNTER__, pc, rt, off, base, 1, u8)
// A load whose delay slot `slot` reads or writes rt: the slot sees rt's old
// value and the loaded one lands after it.
#define XL_LD_DS(c, pc, rt, off, base, N, cast)                                                              \
  XL_SIMM(pc, off);                                                                                          \
  XL_LOADED(c, pc, rt, base);                                                                                \
  const u32 xl_ld_##pc = (u32)(cast)XL_VALUE(c, pc, rt, base, N, XL_ADDR(off, base))
#define XL_LD_DS_END(c, pc, rt) XL_SLOT_DONE(c, pc); xl_set(cpu, xl_##rt, xl_ld_##pc)
#define LW_DS(pc, rt, off, base, slot) XL_LD_DS(__COUNTER__, pc, rt, off, base, 4, u32); XL_DEFER_##slot; XL_LD_DS_END(__COUNTER__, pc, rt)
#define LH_DS(pc, rt, off, base, slot) XL_LD_DS(__COUNTER__, pc, rt, off, base, 2, s16); XL_DEFER_##slot; XL_LD_DS_END(__COUNTER__, pc, rt)
#define LHU_DS(pc, rt, off, base, slot) XL_LD_DS(__COUNTER__, pc, rt, off, base, 2, u16); XL_DEFER_##slot; XL_LD_DS_END(__COUNTER__, pc, rt)
#define LB_DS(pc, rt, off, base, slot) XL_LD_DS(__COUNTER__, pc, rt, off, base, 1, s8); XL_DEFER_##slot; XL_LD_DS_END(__COUNTER__, pc, rt)
#define LBU_DS(pc, rt, off, base, slot) XL_LD_DS(__COUNTER__, pc, rt, off, base, 1, u8); XL_DEFER_##slot; XL_LD_DS_END(__COUNTER__, pc, rt)
// A load whose delay slot `slot` writes rt (kernel code has such pairs): the
// access happens, the slot sees rt's old value and its own write stays; the
// loaded value is lost.
#define XL_LD_LOST(c, pc, rt, off, base, N)                                                                  \
  XL_SIMM(pc, off);                                                                                          \
  XL_LOADED(c, pc, rt, base);                                                                                \
  (void)XL_VALUE(c, pc, rt, base, N, XL_ADDR(off, base))
#define LW_LOST(pc, rt, off, base, slot) XL_LD_LOST(__COUNTER__, pc, rt, off, base, 4); XL_DEFER_##slot; XL_SLOT_DONE(__COUNTER__, pc)
#define LH_LOST(pc, rt, off, base, slot) XL_LD_LOST(__COUNTER__, pc, rt, off, base, 2); XL_DEFER_##slot; XL_SLOT_DONE(__COUNTER__, pc)
#define LHU_LOST(pc, rt, off, base, slot) XL_LD_LOST(__COUNTER__, pc, rt, off, base, 2); XL_DEFER_##slot; XL_SLOT_DONE(__COUNTER__, pc)
#define LB_LOST(pc, rt, off, base, slot) XL_LD_LOST(__COUNTER__, pc, rt, off, base, 1); XL_DEFER_##slot; XL_SLOT_DONE(__COUNTER__, pc)
#define LBU_LOST(pc, rt, off, base, slot) XL_LD_LOST(__COUNTER__, pc, rt, off, base, 1); XL_DEFER_##slot; XL_SLOT_DONE(__COUNTER__, pc)
// LWL and LWR: the aligned word with the load timing, merged into rt.
#define XL_LWLR(c, pc, rt, off, base, merge)                                                                 \
  XL_SIMM(pc, off);                                                                                          \
  XL_LOADED(c, pc, rt, base);                                                                                \
  {                                                                                                          \
    const u32 xl_a = XL_ADDR(off, base), xl_sh = xl_a & 3u;                                                  \
    const u32 xl_w = XL_LOAD_OF(c, 0)(cpu, xl_on, xl_b, xl_lat, XL_LEAVING(XL_RF(c)), xl_a & ~3u, xl_##rt,      \
                                      xl_m(xl_##base));                                                      \
    xl_set(cpu, xl_##rt, merge);                                                                             \
  }
#define LWL(pc, rt, off, base)                                                                               \
  XL_LWLR(__COUNTER__, pc, rt, off, base, (XL_R(rt) & (0x00FFFFFFu >> (8 * xl_sh))) | (xl_w << (8 * (3 - xl_sh))))
#define LWR(pc, rt, off, base)                                                                               \
  XL_LWLR(__COUNTER__, pc, rt, off, base, (XL_R(rt) & ~(0xFFFFFFFFu >> (8 * xl_sh))) | (xl_w >> (8 * xl_sh)))

// ---- stores: rt, offset, base ----------------------------------------------------
// The step, the store's guest pc, then the access; the record goes on past
// it (XL_RS the record after the step, XL_RN after the access).
#define XL_ST(c, pc, rt, off, base, N, fn)                                                                  \
  XL_SIMM(pc, off);                                                                                          \
  XL_I(c, pc);                                                                                               \
  static constexpr XlRec XL_RS(c) = xl_rec_stepped(XL_RF(c), XL_M2(rt, base), XL_HEX(pc));                   \
  static constexpr XlRec XL_RN(c) = xl_rec_stored(XL_RS(c));                                                 \
  XL_FIX(XL_RS(c));                                                                                          \
  XL_FLUSH(XL_RS(c))                                                                                         \
  xl_store<xl_bios, N, XL_RS(c).s, XL_HEX(pc)>(cpu, xl_on, xl_fast, xl_b, xl_lat, XL_ADDR(off, base), XL_R(rt), \
                                               fn);                                                         \
  XL_REJOIN(XL_RN(c).s, XL_HEX(pc))
#define SW(pc, rt, off, base) XL_ST(__COUNTER__, pc, rt, off, base, 4, xl_store_word)
#define SH(pc, rt, off, base) XL_ST(__COUNTER__, pc, rt, off, base, 2, xl_store_half)
#define SB(pc, rt, off, base) XL_ST(__COUNTER__, pc, rt, off, base, 1, xl_store_byte)
// SWL and SWR check no alignment and always go through their call.
#define SWL(pc, rt, off, base) XL_ST(__COUNTER__, pc, rt, off, base, 0, xl_store_left)
#define SWR(pc, rt, off, base) XL_ST(__COUNTER__, pc, rt, off, base, 0, xl_store_right)

// ---- coprocessors: off the record ------------------------------------------------
// The record is written back, and the instruction and the rest of the block
// step on CPUState.
#define XL_EXACT(c, pc)                                                                                      \
  XL_I(c, pc);                                                                                               \
  static constexpr XlRec XL_RN(c) = xl_rec_flushed(xl_rec_stepped(XL_RF(c), 0, XL_HEX(pc)));                 \
  XL_OFF(XL_RF(c))

// ---- coprocessor 0: rt, register name --------------------------------------------
#define MFC0(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_mfc0(cpu, xl_##rt, xl_c0_##rd)
#define MTC0(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_mtc0(cpu, xl_c0_##rd, XL_R(rt))
#define RFE(pc) XL_EXACT(__COUNTER__, pc); xl_fast = xl_rfe(cpu, xl_bios)

// ---- GTE: rt, register name; LWC2/SWC2: register name, offset, base --------------
#define MTC2(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_fast = xl_mtc2(cpu, xl_gd_##rd, XL_R(rt), false, xl_bios)
#define CTC2(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_fast = xl_mtc2(cpu, xl_gc_##rd, XL_R(rt), true, xl_bios)
#define MFC2(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_fast = xl_mfc2(cpu, xl_##rt, xl_gd_##rd, false, xl_bios)
#define CFC2(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_fast = xl_mfc2(cpu, xl_##rt, xl_gc_##rd, true, xl_bios)
#define LWC2(pc, rt, off, base) XL_SIMM(pc, off); XL_EXACT(__COUNTER__, pc); xl_fast = xl_lwc2(cpu, xl_gd_##rt, XL_ADDR(off, base), xl_bios)
#define SWC2(pc, rt, off, base)                                                                              \
  XL_SIMM(pc, off);                                                                                          \
  XL_EXACT(__COUNTER__, pc);                                                                                 \
  xl_fast = xl_swc2(cpu, XL_HEX(pc), xl_gd_##rt, XL_ADDR(off, base), xl_bios)
// A GTE command by name and its 25-bit command field: COP2(.., RTPS, 0x0180001).
#define COP2(pc, name, field)                                                                                \
  static_assert((field) < (1u << 25) && ((field) & 0x3Fu) == xl_gte_##name,                                  \
                "the command field of 0x" #pc " is not a " #name);                                           \
  XL_EXACT(__COUNTER__, pc);                                                                                 \
  xl_fast = xl_cop2(cpu, (field), xl_bios)

// ---- system calls and traps ------------------------------------------------------
// BIOS code: pc set, v0 passed, and a non-zero answer (the runtime moved pc)
// leaves; game code: the code field passed, the answer not looked at.
#define SYSCALL(at, code) XL_SYSCALL(__COUNTER__, at, code)
#define XL_SYSCALL(c, at, code)                                                                              \
  XL_EXACT(c, at);                                                                                           \
  {                                                                                                          \
    const int xl_sc = xl_syscall(cpu, XL_HEX(at), (code), xl_bios);                                          \
    xl_fast = xl_sc >> 1;                                                                                    \
    if (xl_sc & 1) {                                                                                         \
      if (!xl_alias) xl_exit();                                                                              \
      return;                                                                                                \
    }                                                                                                        \
  }
// Reported (a shell pc in its ROM form), and the program halts.
#define BREAK(pc, code)                                                                                      \
  XL_EXACT(__COUNTER__, pc);                                                                                 \
  xl_cpu_run(cpu, 1, 0);                                                                                     \
  psx_break(cpu, (code), xl_bios ? xl_bios_trap_pc(XL_HEX(pc)) : XL_HEX(pc))
// The trap word the game's compiler puts after each signed division (code 7
// for a zero divisor, 6 for overflow): it takes its step and raises nothing.
#define STEP(pc, code)                                                                                       \
  static_assert((code) == 6 || (code) == 7, "0x" #pc " is no division guard's trap word");                  \
  XL_STEPPED(__COUNTER__, pc, 0)

// ---- delay slots -----------------------------------------------------------------
// A form that takes a delay slot as its last argument pastes this prefix to
// it, so that the slot's counter comes after its own; an empty slot leaves
// the prefix alone, and the form's end names the address.
#define XL_DEFER_
#define XL_DEFER_ADDIU ADDIU
#define XL_DEFER_ADDI ADDI
#define XL_DEFER_SLTI SLTI
#define XL_DEFER_SLTIU SLTIU
#define XL_DEFER_ANDI ANDI
#define XL_DEFER_ORI ORI
#define XL_DEFER_XORI XORI
#define XL_DEFER_LUI LUI
#define XL_DEFER_LI LI
#define XL_DEFER_MOVE MOVE
#define XL_DEFER_NOP NOP
#define XL_DEFER_ADDU ADDU
#define XL_DEFER_SUBU SUBU
#define XL_DEFER_ADD ADD
#define XL_DEFER_SUB SUB
#define XL_DEFER_AND AND
#define XL_DEFER_OR OR
#define XL_DEFER_XOR XOR
#define XL_DEFER_NOR NOR
#define XL_DEFER_SLT SLT
#define XL_DEFER_SLTU SLTU
#define XL_DEFER_SLL SLL
#define XL_DEFER_SRL SRL
#define XL_DEFER_SRA SRA
#define XL_DEFER_SLLV SLLV
#define XL_DEFER_SRLV SRLV
#define XL_DEFER_SRAV SRAV
#define XL_DEFER_MULT MULT
#define XL_DEFER_MULTU MULTU
#define XL_DEFER_DIV DIV
#define XL_DEFER_DIVU DIVU
#define XL_DEFER_MFHI MFHI
#define XL_DEFER_MFLO MFLO
#define XL_DEFER_MTHI MTHI
#define XL_DEFER_MTLO MTLO
#define XL_DEFER_LW LW
#define XL_DEFER_LH LH
#define XL_DEFER_LHU LHU
#define XL_DEFER_LB LB
#define XL_DEFER_LBU LBU
#define XL_DEFER_LWL LWL
#define XL_DEFER_LWR LWR
#define XL_DEFER_SW SW
#define XL_DEFER_SH SH
#define XL_DEFER_SB SB
#define XL_DEFER_SWL SWL
#define XL_DEFER_SWR SWR
#define XL_DEFER_MFC0 MFC0
#define XL_DEFER_MTC0 MTC0
#define XL_DEFER_RFE RFE
#define XL_DEFER_MTC2 MTC2
#define XL_DEFER_CTC2 CTC2
#define XL_DEFER_MFC2 MFC2
#define XL_DEFER_CFC2 CFC2
#define XL_DEFER_LWC2 LWC2
#define XL_DEFER_SWC2 SWC2
#define XL_DEFER_COP2 COP2
#define XL_DEFER_SYSCALL SYSCALL
#define XL_DEFER_BREAK BREAK
#define XL_DEFER_STEP STEP

// After the delay slot of the transfer at pc: the slot was given, and its
// record goes on to the edges.
// The steps still to run off the record run before the edges.
#define XL_SLOT_DONE(c, pc) XL_SLOT_DONE_(c, pc, xl_rec_flushed(XL_RP(c)))
// The same before a way out that every path takes.
#define XL_SLOT_LAST(c, pc) XL_SLOT_DONE_(c, pc, xl_rec_gone(xl_rec_flushed(XL_RP(c))))
#define XL_SLOT_DONE_(c, pc, rec)                                                                            \
  static_assert(XL_RP(c).last_pc == XL_HEX(pc) + 4u, "the delay slot of 0x" #pc " is empty");                \
  XL_FLUSH(XL_RP(c))                                                                                         \
  static constexpr XlRec XL_RN(c) = rec;                                                                     \
  XL_REJOIN(XL_RN(c).s, XL_HEX(pc) + 4u)
