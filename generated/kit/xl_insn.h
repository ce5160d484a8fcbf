// One form per guest instruction, named by its mnemonic, its guest pc first
// and its operands in assembler order: ADDIU(8010AEDC, at, at, 0x416C),
// LH(8010AEE4, v0, 0x416C, at). Each form checks at compile time that its pc
// lies in the current block and is the only instruction there (the block
// then checks their count), fetches the line where the pc starts one (or
// always, in uncached code), charges the step with the registers it names
// and has its effect. Transfers are in generated/kit/xl_flow.h.
#pragma once

#include "generated/kit/xl_ops.h"

// The position checks and the line fetch of the instruction at pc.
#define XL_I(pc)                                                                                             \
  static_assert((XL_HEX(pc) & 3u) == 0 && XL_HEX(pc) - xl_blk < 4u * xl_n,                                   \
                "instruction 0x" #pc " lies outside its block");                                             \
  enum { xl_i_##pc = __COUNTER__ };                                                                          \
  if constexpr (xl_fetches(XL_HEX(pc), xl_blk)) xl_fetch(cpu, xl_s, xl_on, XL_HEX(pc))

#define XL_SIMM(pc, v) static_assert((long long)(v) >= -32768 && (long long)(v) <= 32767, "the immediate of 0x" #pc " needs 16 signed bits")
#define XL_UIMM(pc, v) static_assert((long long)(v) >= 0 && (long long)(v) <= 65535, "the immediate of 0x" #pc " needs 16 unsigned bits")
#define XL_SHAMT(pc, v) static_assert((long long)(v) >= 0 && (long long)(v) <= 31, "the shift of 0x" #pc " is not 0 to 31")

#define XL_R(r) cpu->gpr[xl_##r]
#define XL_ALU(pc, rd, mask, v) XL_I(pc); xl_op(cpu, xl_s, xl_on, xl_##rd, mask, v)
#define XL_M2(a, b) xl_m(xl_##a, xl_##b)
#define XL_M3(a, b, c) xl_m(xl_##a, xl_##b, xl_##c)

// ---- ALU with an immediate: rt, rs, immediate ------------------------------------
#define ADDIU(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_ALU(pc, rt, XL_M2(rt, rs), XL_R(rs) + (u32)(s32)(imm))
#define ADDI(pc, rt, rs, imm)                                                                                \
  XL_SIMM(pc, imm);                                                                                          \
  XL_I(pc);                                                                                                  \
  xl_op_trap<xl_bios>(cpu, xl_s, xl_on, xl_fast, XL_HEX(pc), xl_##rt, XL_M2(rt, rs), (s64)(s32)XL_R(rs) + (s64)(imm))
#define SLTI(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_ALU(pc, rt, XL_M2(rt, rs), (s32)XL_R(rs) < (s32)(imm) ? 1u : 0u)
#define SLTIU(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_ALU(pc, rt, XL_M2(rt, rs), XL_R(rs) < (u32)(s32)(imm) ? 1u : 0u)
#define ANDI(pc, rt, rs, imm) XL_UIMM(pc, imm); XL_ALU(pc, rt, XL_M2(rt, rs), XL_R(rs) & (u32)(imm))
#define ORI(pc, rt, rs, imm) XL_UIMM(pc, imm); XL_ALU(pc, rt, XL_M2(rt, rs), XL_R(rs) | (u32)(imm))
#define XORI(pc, rt, rs, imm) XL_UIMM(pc, imm); XL_ALU(pc, rt, XL_M2(rt, rs), XL_R(rs) ^ (u32)(imm))
#define LUI(pc, rt, imm) XL_UIMM(pc, imm); XL_ALU(pc, rt, xl_m(xl_##rt), (u32)(imm) << 16)
// li rt, imm (addiu rt, zero, imm) and move rd, rs (addu rd, rs, zero).
#define LI(pc, rt, imm) ADDIU(pc, rt, zero, imm)
#define MOVE(pc, rd, rs) ADDU(pc, rd, rs, zero)
#define NOP(pc) XL_I(pc); xl_step(cpu, xl_s, xl_on, 0)

// ---- ALU on registers: rd, rs, rt ----------------------------------------------
#define ADDU(pc, rd, rs, rt) XL_ALU(pc, rd, XL_M3(rd, rs, rt), XL_R(rs) + XL_R(rt))
#define SUBU(pc, rd, rs, rt) XL_ALU(pc, rd, XL_M3(rd, rs, rt), XL_R(rs) - XL_R(rt))
#define ADD(pc, rd, rs, rt)                                                                                  \
  XL_I(pc);                                                                                                  \
  xl_op_trap<xl_bios>(cpu, xl_s, xl_on, xl_fast, XL_HEX(pc), xl_##rd, XL_M3(rd, rs, rt), (s64)(s32)XL_R(rs) + (s64)(s32)XL_R(rt))
#define SUB(pc, rd, rs, rt)                                                                                  \
  XL_I(pc);                                                                                                  \
  xl_op_trap<xl_bios>(cpu, xl_s, xl_on, xl_fast, XL_HEX(pc), xl_##rd, XL_M3(rd, rs, rt), (s64)(s32)XL_R(rs) - (s64)(s32)XL_R(rt))
#define AND(pc, rd, rs, rt) XL_ALU(pc, rd, XL_M3(rd, rs, rt), XL_R(rs) & XL_R(rt))
#define OR(pc, rd, rs, rt) XL_ALU(pc, rd, XL_M3(rd, rs, rt), XL_R(rs) | XL_R(rt))
#define XOR(pc, rd, rs, rt) XL_ALU(pc, rd, XL_M3(rd, rs, rt), XL_R(rs) ^ XL_R(rt))
#define NOR(pc, rd, rs, rt) XL_ALU(pc, rd, XL_M3(rd, rs, rt), ~(XL_R(rs) | XL_R(rt)))
#define SLT(pc, rd, rs, rt) XL_ALU(pc, rd, XL_M3(rd, rs, rt), (s32)XL_R(rs) < (s32)XL_R(rt) ? 1u : 0u)
#define SLTU(pc, rd, rs, rt) XL_ALU(pc, rd, XL_M3(rd, rs, rt), XL_R(rs) < XL_R(rt) ? 1u : 0u)

// ---- shifts: rd, rt, amount (or rs) ----------------------------------------------
#define SLL(pc, rd, rt, sa) XL_SHAMT(pc, sa); XL_ALU(pc, rd, XL_M2(rd, rt), XL_R(rt) << (sa))
#define SRL(pc, rd, rt, sa) XL_SHAMT(pc, sa); XL_ALU(pc, rd, XL_M2(rd, rt), XL_R(rt) >> (sa))
#define SRA(pc, rd, rt, sa) XL_SHAMT(pc, sa); XL_ALU(pc, rd, XL_M2(rd, rt), (u32)((s32)XL_R(rt) >> (sa)))
#define SLLV(pc, rd, rt, rs) XL_ALU(pc, rd, XL_M3(rd, rt, rs), XL_R(rt) << (XL_R(rs) & 31u))
#define SRLV(pc, rd, rt, rs) XL_ALU(pc, rd, XL_M3(rd, rt, rs), XL_R(rt) >> (XL_R(rs) & 31u))
#define SRAV(pc, rd, rt, rs) XL_ALU(pc, rd, XL_M3(rd, rt, rs), (u32)((s32)XL_R(rt) >> (XL_R(rs) & 31u)))

// ---- multiply and divide ---------------------------------------------------------
#define MULT(pc, rs, rt) XL_I(pc); xl_step(cpu, xl_s, xl_on, XL_M2(rs, rt)); xl_muldiv_start(xl_s, xl_on); psx_op_mult(cpu, XL_R(rs), XL_R(rt))
#define MULTU(pc, rs, rt) XL_I(pc); xl_step(cpu, xl_s, xl_on, XL_M2(rs, rt)); xl_muldiv_start(xl_s, xl_on); psx_op_multu(cpu, XL_R(rs), XL_R(rt))
#define DIV(pc, rs, rt) XL_I(pc); xl_step(cpu, xl_s, xl_on, XL_M2(rs, rt)); xl_muldiv_start(xl_s, xl_on); psx_op_div(cpu, XL_R(rs), XL_R(rt))
#define DIVU(pc, rs, rt) XL_I(pc); xl_step(cpu, xl_s, xl_on, XL_M2(rs, rt)); xl_muldiv_start(xl_s, xl_on); psx_op_divu(cpu, XL_R(rs), XL_R(rt))
#define MFHI(pc, rd) XL_I(pc); xl_step(cpu, xl_s, xl_on, xl_m(xl_##rd)); xl_set(cpu, xl_##rd, xl_mfhi(cpu, xl_s, xl_on))
#define MFLO(pc, rd) XL_I(pc); xl_step(cpu, xl_s, xl_on, xl_m(xl_##rd)); xl_set(cpu, xl_##rd, xl_mflo(cpu, xl_s, xl_on))
#define MTHI(pc, rs) XL_I(pc); xl_step(cpu, xl_s, xl_on, xl_m(xl_##rs)); cpu->hi = XL_R(rs)
#define MTLO(pc, rs) XL_I(pc); xl_step(cpu, xl_s, xl_on, xl_m(xl_##rs)); cpu->lo = XL_R(rs)

// ---- loads: rt, offset, base -----------------------------------------------------
// The load's timing is its step; its mask is the base register.
#define XL_LOAD(op, pc, rt, off, base)                                                                       \
  xl_##op<xl_bios>(cpu, xl_s, xl_on, xl_fast, XL_HEX(pc), XL_R(base) + (u32)(s32)(off), xl_##rt, xl_m(xl_##base))
#define XL_LD(op, pc, rt, off, base) XL_SIMM(pc, off); XL_I(pc); xl_set(cpu, xl_##rt, XL_LOAD(op, pc, rt, off, base))
#define LW(pc, rt, off, base) XL_LD(lw, pc, rt, off, base)
#define LH(pc, rt, off, base) XL_LD(lh, pc, rt, off, base)
#define LHU(pc, rt, off, base) XL_LD(lhu, pc, rt, off, base)
#define LB(pc, rt, off, base) XL_LD(lb, pc, rt, off, base)
#define LBU(pc, rt, off, base) XL_LD(lbu, pc, rt, off, base)
// A load whose delay slot `slot` reads or writes rt: the slot sees rt's old
// value and the loaded one lands after it.
#define XL_LD_DS(op, pc, rt, off, base, slot)                                                                \
  XL_SIMM(pc, off);                                                                                          \
  XL_I(pc);                                                                                                  \
  const u32 xl_ld_##pc = XL_LOAD(op, pc, rt, off, base);                                                     \
  slot;                                                                                                      \
  xl_set(cpu, xl_##rt, xl_ld_##pc)
#define LW_DS(pc, rt, off, base, slot) XL_LD_DS(lw, pc, rt, off, base, slot)
#define LH_DS(pc, rt, off, base, slot) XL_LD_DS(lh, pc, rt, off, base, slot)
#define LHU_DS(pc, rt, off, base, slot) XL_LD_DS(lhu, pc, rt, off, base, slot)
#define LB_DS(pc, rt, off, base, slot) XL_LD_DS(lb, pc, rt, off, base, slot)
#define LBU_DS(pc, rt, off, base, slot) XL_LD_DS(lbu, pc, rt, off, base, slot)
// A load whose delay slot `slot` writes rt (kernel code has such pairs): the
// access happens, the slot sees rt's old value and its own write stays; the
// loaded value is lost.
#define XL_LD_LOST(op, pc, rt, off, base, slot)                                                              \
  XL_SIMM(pc, off);                                                                                          \
  XL_I(pc);                                                                                                  \
  (void)XL_LOAD(op, pc, rt, off, base);                                                                      \
  slot
#define LW_LOST(pc, rt, off, base, slot) XL_LD_LOST(lw, pc, rt, off, base, slot)
#define LH_LOST(pc, rt, off, base, slot) XL_LD_LOST(lh, pc, rt, off, base, slot)
#define LHU_LOST(pc, rt, off, base, slot) XL_LD_LOST(lhu, pc, rt, off, base, slot)
#define LB_LOST(pc, rt, off, base, slot) XL_LD_LOST(lb, pc, rt, off, base, slot)
#define LBU_LOST(pc, rt, off, base, slot) XL_LD_LOST(lbu, pc, rt, off, base, slot)
#define LWL(pc, rt, off, base)                                                                               \
  XL_SIMM(pc, off);                                                                                          \
  XL_I(pc);                                                                                                  \
  xl_set(cpu, xl_##rt, xl_lwl(cpu, xl_s, xl_on, XL_R(base) + (u32)(s32)(off), XL_R(rt), xl_##rt, xl_m(xl_##base)))
#define LWR(pc, rt, off, base)                                                                               \
  XL_SIMM(pc, off);                                                                                          \
  XL_I(pc);                                                                                                  \
  xl_set(cpu, xl_##rt, xl_lwr(cpu, xl_s, xl_on, XL_R(base) + (u32)(s32)(off), XL_R(rt), xl_##rt, xl_m(xl_##base)))

// ---- stores: rt, offset, base ----------------------------------------------------
#define XL_ST(op, pc, rt, off, base)                                                                         \
  XL_SIMM(pc, off);                                                                                          \
  XL_I(pc);                                                                                                  \
  xl_##op<xl_bios>(cpu, xl_s, xl_on, xl_fast, XL_HEX(pc), XL_M2(rt, base), XL_R(base) + (u32)(s32)(off), XL_R(rt))
#define SW(pc, rt, off, base) XL_ST(sw, pc, rt, off, base)
#define SH(pc, rt, off, base) XL_ST(sh, pc, rt, off, base)
#define SB(pc, rt, off, base) XL_ST(sb, pc, rt, off, base)
#define SWL(pc, rt, off, base)                                                                               \
  XL_SIMM(pc, off);                                                                                          \
  XL_I(pc);                                                                                                  \
  xl_swlr<xl_bios>(cpu, xl_s, xl_on, xl_fast, XL_HEX(pc), XL_M2(rt, base), XL_R(base) + (u32)(s32)(off), XL_R(rt), true)
#define SWR(pc, rt, off, base)                                                                               \
  XL_SIMM(pc, off);                                                                                          \
  XL_I(pc);                                                                                                  \
  xl_swlr<xl_bios>(cpu, xl_s, xl_on, xl_fast, XL_HEX(pc), XL_M2(rt, base), XL_R(base) + (u32)(s32)(off), XL_R(rt), false)

// ---- coprocessor 0: rt, register name --------------------------------------------
#define MFC0(pc, rt, rd) XL_I(pc); xl_mfc0(cpu, xl_s, xl_on, xl_##rt, xl_c0_##rd)
#define MTC0(pc, rt, rd) XL_I(pc); xl_mtc0(cpu, xl_s, xl_on, xl_c0_##rd, XL_R(rt))
#define RFE(pc) XL_I(pc); xl_rfe<xl_bios>(cpu, xl_s, xl_on, xl_fast)

// ---- GTE: rt, register name; LWC2/SWC2: register name, offset, base --------------
#define MTC2(pc, rt, rd) XL_I(pc); xl_mtc2<xl_bios>(cpu, xl_s, xl_on, xl_fast, xl_gd_##rd, XL_R(rt), false)
#define CTC2(pc, rt, rd) XL_I(pc); xl_mtc2<xl_bios>(cpu, xl_s, xl_on, xl_fast, xl_gc_##rd, XL_R(rt), true)
#define MFC2(pc, rt, rd) XL_I(pc); xl_mfc2<xl_bios>(cpu, xl_s, xl_on, xl_fast, xl_##rt, xl_gd_##rd, false)
#define CFC2(pc, rt, rd) XL_I(pc); xl_mfc2<xl_bios>(cpu, xl_s, xl_on, xl_fast, xl_##rt, xl_gc_##rd, true)
#define LWC2(pc, rt, off, base) XL_SIMM(pc, off); XL_I(pc); xl_lwc2<xl_bios>(cpu, xl_s, xl_on, xl_fast, xl_gd_##rt, XL_R(base) + (u32)(s32)(off))
#define SWC2(pc, rt, off, base)                                                                              \
  XL_SIMM(pc, off);                                                                                          \
  XL_I(pc);                                                                                                  \
  xl_swc2<xl_bios>(cpu, xl_s, xl_on, xl_fast, XL_HEX(pc), xl_gd_##rt, XL_R(base) + (u32)(s32)(off))
// A GTE command by name and its 25-bit command field: COP2(.., RTPS, 0x0180001).
#define COP2(pc, name, field)                                                                                \
  static_assert((field) < (1u << 25) && ((field) & 0x3Fu) == xl_gte_##name,                                  \
                "the command field of 0x" #pc " is not a " #name);                                           \
  XL_I(pc);                                                                                                  \
  xl_cop2<xl_bios>(cpu, xl_s, xl_on, xl_fast, (field))

// ---- system calls and traps ------------------------------------------------------
// BIOS code: pc set, v0 passed, and a non-zero answer (the runtime moved pc)
// leaves; game code: the code field passed, the answer not looked at.
#define SYSCALL(at, code)                                                                                    \
  XL_I(at);                                                                                                  \
  xl_exact(cpu, xl_s, xl_on);                                                                                \
  psx_cyc_step(cpu, 0);                                                                                      \
  if constexpr (xl_bios) {                                                                                   \
    cpu->pc = XL_HEX(at);                                                                                    \
    if (psx_syscall(cpu, cpu->gpr[xl_v0])) {                                                                 \
      if (!xl_alias) xl_exit();                                                                              \
      return;                                                                                                \
    }                                                                                                        \
  } else {                                                                                                   \
    (void)psx_syscall(cpu, (code));                                                                          \
  }                                                                                                          \
  xl_fast = xl_modes_ok<xl_bios>()
// Reported (a shell pc in its ROM form), and the program halts.
#define BREAK(pc, code)                                                                                      \
  XL_I(pc);                                                                                                  \
  xl_exact(cpu, xl_s, xl_on);                                                                                \
  psx_cyc_step(cpu, 0);                                                                                      \
  psx_break(cpu, (code), xl_bios ? xl_bios_trap_pc(XL_HEX(pc)) : XL_HEX(pc));                                \
  xl_fast = xl_modes_ok<xl_bios>()
// The trap word the game's compiler puts after each signed division (code 7
// for a zero divisor, 6 for overflow): it takes its step and raises nothing.
#define STEP(pc, code)                                                                                       \
  static_assert((code) == 6 || (code) == 7, "0x" #pc " is no division guard's trap word");                  \
  XL_I(pc);                                                                                                  \
  xl_step(cpu, xl_s, xl_on, 0)
