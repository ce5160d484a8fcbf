// The kit's forms as the guest words they stand for. A translated file
// built with this folder first on its include path registers each of its
// bodies with the pc and the MIPS I word of each form (xl_words.h), so its
// instructions can be compared with the words its listing assembles to.
// Immediates are the compiler's values of the same expressions the kit
// reads; the forms with host rules map to the word their listing carries.
#pragma once

#include "translated/kit/xl_pp.h"
#include "tests/translated/kit/xl_words.h"

// Pastes the prefix and suffix onto bare hex digits, so addresses are written without 0x: 80140000
// becomes 0x80140000u.
#define XW_HEX(a) 0x##a##u
// Appends one record to xw_body, the parameter of the filler function around it, so a form
// compiles only between a body's opening macro and XL_END. __LINE__ is that of the form's use.
#define XW(pc, form, word) xw_body.words.push_back({XW_HEX(pc), (u32)(word), form, __LINE__})
// Takes the kit's plain register name and pastes xl_ in front, so an expression or a number does
// not work here.
#define XW_R(r) ((u32)xl_##r)
// Immediate format. The mask stops the sign bits of a negative value from running over rt: -4
// becomes 0xFFFC. LI(80140004, v0, 1) gives 0x24020001.
#define XW_I(op, rs, rt, imm) (((u32)(op) << 26) | (XW_R(rs) << 21) | (XW_R(rt) << 16) | ((u32)(s32)(imm) & 0xFFFFu))
// Register format, with opcode 0 and the operation in fn. The fields are not masked, so sa must
// stay within 0 to 31 or it spills into rd.
#define XW_SP(rs, rt, rd, sa, fn) ((XW_R(rs) << 21) | (XW_R(rt) << 16) | (XW_R(rd) << 11) | ((u32)(sa) << 6) | (u32)(fn))
// Branch distance in words, counted from the delay slot: from 80140000 to 80140008 it is (8 - 4)
// >> 2 = 1. A backward branch wraps as unsigned, and the mask in XW_I or XW_REGIMM cuts it to the
// right 16 bits.
#define XW_OFF(pc, target) ((XW_HEX(target) - XW_HEX(pc) - 4u) >> 2)
// The rt field holds a condition code instead of a register. BGEZ at 8010AF5C on a0 to 8010AF68
// has offset 2 and gives 0x04810002.
#define XW_REGIMM(rs, code, off) ((0x01u << 26) | (XW_R(rs) << 21) | ((u32)(code) << 16) | ((u32)(off) & 0xFFFFu))
// Here op is the whole upper part of the word, already in place, and rd is a number: the callers
// paste the register prefix themselves.
#define XW_COP(op, rt, rd) ((u32)(op) | (XW_R(rt) << 16) | ((u32)(rd) << 11))

// ---- bodies ---------------------------------------------------------------
#define XW_BODY(T, name)                                                                                     \
  static void xw_fill_##T(XlWordsBody &);                                                                    \
  static const XlWordsReg xw_reg_##T(name, __FILE__, xw_fill_##T);                                           \
  static void xw_fill_##T(XlWordsBody &xw_body) {
// The data words the declaration counts after a block's instructions.
#define XW_DATA(T, bios, ...)                                                                                \
  static const XlWordsDataReg xw_data_##T(#T, __FILE__, bios, {__VA_OPT__(XL_EACH(XW_BLOCK, T, __VA_ARGS__))});
#define XW_BLOCK(T, p) XL_APPLY(XW_BLOCK_, p)
// Turns (80140008, 2) into {0x80140008u, (2), 0u}. An optional third element is added to the 0u as
// the count of data words.
#define XW_BLOCK_(a, n, ...) {XW_HEX(a), (n), 0u __VA_OPT__(+(__VA_ARGS__))},
// Registers the data list, then opens the filler function for the body's forms. The first block's
// own length n is dropped, so only the further blocks reach the data record.
#define XL_GAME_FN(F, n, ...) XW_DATA(F, false, __VA_ARGS__) XW_BODY(F, #F)
#define XL_BIOS_FN(K, n, ...) XW_DATA(K, true, __VA_ARGS__) XW_BODY(K, #K)
// The case list is dropped, since it stands for no instruction in the body.
#define XL_GAME_SWITCH_FN(F, CASES, n, ...) XW_DATA(F, false, __VA_ARGS__) XW_BODY(F, #F)
#define XL_GAME_SWITCH_FN_SHARED(F, CASES, ALSO, n, ...) XW_DATA(F, false, __VA_ARGS__) XW_BODY(F, #F)
// Registers data but opens no function, so neither forms nor XL_END can belong to it.
#define XL_GAME_SWITCH_ALIAS_ONLY(F, CASES, ALSO, n, ...) XW_DATA(F, false, __VA_ARGS__)
// The alias_ prefix gives the filler and its registration names of their own, so they do not clash
// with those of F in the same file.
#define XL_ALIAS_BODY(F) XW_BODY(alias_##F, "alias " #F)
#define XL_BIOS_NO_CODE(K, rom)
#define XL_GAME_NO_CODE(F)
#define XL_POLLING(F)
#define XL_PURE_WAIT(B)
#define XL_COUNTED_WAIT(B, reg, off, base, step, exit)
#define XL_REG_COUNTED_WAIT(B, reg, step, exit)
#define XL_TIMEOUT_WAIT(B, reg, timer, start, limit)
#define XL_TIMEOUT_WAIT_WORDS(B, reg, timer, start, limit)
// Closes the brace that XW_BODY leaves open.
#define XL_END }
// Expands to nothing, so the words of all blocks join one list in source order. The filler runs
// straight from top to bottom, and no transfer form really branches.
#define XL_BLOCK(a)
#define XL_BLOCK_FORCE_SLICE(a)
// These are written as statements with a semicolon, hence (void)0 rather than nothing. They add no
// word and do not evaluate their arguments.
#define XL_FALLS_INTO(F) (void)0
#define XL_FALLS_OUT(F) (void)0
#define XL_GUARD_WORD_OUTSIDE(...) (void)0
#define XL_GUARD_SCRATCH_PAST(...) (void)0
#define XL_GUARD_COUNT_OUTSIDE(...) (void)0
#define XL_GUARD_RAM_PAST(...) (void)0

// ---- ALU ------------------------------------------------------------------
#define ADDI(pc, rt, rs, imm) XW(pc, "ADDI", XW_I(0x08, rs, rt, imm))
#define ADDIU(pc, rt, rs, imm) XW(pc, "ADDIU", XW_I(0x09, rs, rt, imm))
#define SLTI(pc, rt, rs, imm) XW(pc, "SLTI", XW_I(0x0A, rs, rt, imm))
#define SLTIU(pc, rt, rs, imm) XW(pc, "SLTIU", XW_I(0x0B, rs, rt, imm))
#define ANDI(pc, rt, rs, imm) XW(pc, "ANDI", XW_I(0x0C, rs, rt, imm))
#define ORI(pc, rt, rs, imm) XW(pc, "ORI", XW_I(0x0D, rs, rt, imm))
#define XORI(pc, rt, rs, imm) XW(pc, "XORI", XW_I(0x0E, rs, rt, imm))
#define LUI(pc, rt, imm) XW(pc, "LUI", XW_I(0x0F, zero, rt, imm))
// An ADDIU from register zero, so 16 bits of the value survive; a larger constant would be cut
// without notice.
#define LI(pc, rt, imm) XW(pc, "LI", XW_I(0x09, zero, rt, imm))
// Encoded as ADDU with zero as rt. An OR with zero would do the same work but would not match as a
// word.
#define MOVE(pc, rd, rs) XW(pc, "MOVE", XW_SP(rs, zero, rd, 0, 0x21))
#define NOP(pc) XW(pc, "NOP", 0)
#define ADD(pc, rd, rs, rt) XW(pc, "ADD", XW_SP(rs, rt, rd, 0, 0x20))
#define ADDU(pc, rd, rs, rt) XW(pc, "ADDU", XW_SP(rs, rt, rd, 0, 0x21))
#define SUB(pc, rd, rs, rt) XW(pc, "SUB", XW_SP(rs, rt, rd, 0, 0x22))
#define SUBU(pc, rd, rs, rt) XW(pc, "SUBU", XW_SP(rs, rt, rd, 0, 0x23))
#define AND(pc, rd, rs, rt) XW(pc, "AND", XW_SP(rs, rt, rd, 0, 0x24))
#define OR(pc, rd, rs, rt) XW(pc, "OR", XW_SP(rs, rt, rd, 0, 0x25))
#define XOR(pc, rd, rs, rt) XW(pc, "XOR", XW_SP(rs, rt, rd, 0, 0x26))
#define NOR(pc, rd, rs, rt) XW(pc, "NOR", XW_SP(rs, rt, rd, 0, 0x27))
#define SLT(pc, rd, rs, rt) XW(pc, "SLT", XW_SP(rs, rt, rd, 0, 0x2A))
#define SLTU(pc, rd, rs, rt) XW(pc, "SLTU", XW_SP(rs, rt, rd, 0, 0x2B))
// The constant shifts take their source in rt and leave rs zero.
#define SLL(pc, rd, rt, sa) XW(pc, "SLL", XW_SP(zero, rt, rd, sa, 0x00))
#define SRL(pc, rd, rt, sa) XW(pc, "SRL", XW_SP(zero, rt, rd, sa, 0x02))
#define SRA(pc, rd, rt, sa) XW(pc, "SRA", XW_SP(zero, rt, rd, sa, 0x03))
// The form names the value before the shift count, while the word holds the count in rs, so the
// two swap places here.
#define SLLV(pc, rd, rt, rs) XW(pc, "SLLV", XW_SP(rs, rt, rd, 0, 0x04))
#define SRLV(pc, rd, rt, rs) XW(pc, "SRLV", XW_SP(rs, rt, rd, 0, 0x06))
#define SRAV(pc, rd, rt, rs) XW(pc, "SRAV", XW_SP(rs, rt, rd, 0, 0x07))
#define MFHI(pc, rd) XW(pc, "MFHI", XW_SP(zero, zero, rd, 0, 0x10))
#define MTHI(pc, rs) XW(pc, "MTHI", XW_SP(rs, zero, zero, 0, 0x11))
#define MFLO(pc, rd) XW(pc, "MFLO", XW_SP(zero, zero, rd, 0, 0x12))
#define MTLO(pc, rs) XW(pc, "MTLO", XW_SP(rs, zero, zero, 0, 0x13))
// Products and quotients go to HI and LO, so rd is zero.
#define MULT(pc, rs, rt) XW(pc, "MULT", XW_SP(rs, rt, zero, 0, 0x18))
#define MULTU(pc, rs, rt) XW(pc, "MULTU", XW_SP(rs, rt, zero, 0, 0x19))
#define DIV(pc, rs, rt) XW(pc, "DIV", XW_SP(rs, rt, zero, 0, 0x1A))
#define DIVU(pc, rs, rt) XW(pc, "DIVU", XW_SP(rs, rt, zero, 0, 0x1B))

// ---- loads and stores -----------------------------------------------------
#define LB(pc, rt, off, base) XW(pc, "LB", XW_I(0x20, base, rt, off))
#define LH(pc, rt, off, base) XW(pc, "LH", XW_I(0x21, base, rt, off))
#define LWL(pc, rt, off, base) XW(pc, "LWL", XW_I(0x22, base, rt, off))
// The base goes in the rs field and the offset is cut to 16 bits: LW of v0 from 16(sp) is
// 0x8FA20010.
#define LW(pc, rt, off, base) XW(pc, "LW", XW_I(0x23, base, rt, off))
#define LBU(pc, rt, off, base) XW(pc, "LBU", XW_I(0x24, base, rt, off))
#define LHU(pc, rt, off, base) XW(pc, "LHU", XW_I(0x25, base, rt, off))
#define LWR(pc, rt, off, base) XW(pc, "LWR", XW_I(0x26, base, rt, off))
#define SB(pc, rt, off, base) XW(pc, "SB", XW_I(0x28, base, rt, off))
#define SH(pc, rt, off, base) XW(pc, "SH", XW_I(0x29, base, rt, off))
#define SWL(pc, rt, off, base) XW(pc, "SWL", XW_I(0x2A, base, rt, off))
#define SW(pc, rt, off, base) XW(pc, "SW", XW_I(0x2B, base, rt, off))
#define SWR(pc, rt, off, base) XW(pc, "SWR", XW_I(0x2E, base, rt, off))
// The load with its delay slot after it: the words in guest order.
#define LB_DS(pc, rt, off, base, slot) LB(pc, rt, off, base); slot
#define LH_DS(pc, rt, off, base, slot) LH(pc, rt, off, base); slot
#define LW_DS(pc, rt, off, base, slot) LW(pc, rt, off, base); slot
#define LBU_DS(pc, rt, off, base, slot) LBU(pc, rt, off, base); slot
#define LHU_DS(pc, rt, off, base, slot) LHU(pc, rt, off, base); slot
// The _LOST forms give the same words as the _DS ones; their names still tell them apart, but only
// for the load itself, which is recorded as LB or LH either way.
#define LB_LOST(pc, rt, off, base, slot) LB(pc, rt, off, base); slot
#define LH_LOST(pc, rt, off, base, slot) LH(pc, rt, off, base); slot
#define LW_LOST(pc, rt, off, base, slot) LW(pc, rt, off, base); slot
#define LBU_LOST(pc, rt, off, base, slot) LBU(pc, rt, off, base); slot
#define LHU_LOST(pc, rt, off, base, slot) LHU(pc, rt, off, base); slot

// ---- coprocessors and traps -----------------------------------------------
#define MFC0(pc, rt, rd) XW(pc, "MFC0", XW_COP(0x40000000u, rt, xl_c0_##rd))
#define MTC0(pc, rt, rd) XW(pc, "MTC0", XW_COP(0x40800000u, rt, xl_c0_##rd))
#define RFE(pc) XW(pc, "RFE", 0x42000010u)
#define MFC2(pc, rt, rd) XW(pc, "MFC2", XW_COP(0x48000000u, rt, xl_gd_##rd))
// Control registers have their own name prefix, xl_gc_, apart from xl_gd_ for the data registers.
#define CFC2(pc, rt, rd) XW(pc, "CFC2", XW_COP(0x48400000u, rt, xl_gc_##rd))
#define MTC2(pc, rt, rd) XW(pc, "MTC2", XW_COP(0x48800000u, rt, xl_gd_##rd))
#define CTC2(pc, rt, rd) XW(pc, "CTC2", XW_COP(0x48C00000u, rt, xl_gc_##rd))
// Spelled out rather than built with XW_I, because rt names a coprocessor data register and XW_I
// would look it up among the general ones.
#define LWC2(pc, rt, off, base) XW(pc, "LWC2", (0x32u << 26) | (XW_R(base) << 21) | ((u32)xl_gd_##rt << 16) | ((u32)(s32)(off) & 0xFFFFu))
#define SWC2(pc, rt, off, base) XW(pc, "SWC2", (0x3Au << 26) | (XW_R(base) << 21) | ((u32)xl_gd_##rt << 16) | ((u32)(s32)(off) & 0xFFFFu))
// The name does not enter the word; the low 25 bits of field do.
#define COP2(pc, name, field) XW(pc, "COP2", 0x4A000000u | ((u32)(field) & 0x1FFFFFFu))
#define SYSCALL(pc, code) XW(pc, "SYSCALL", ((u32)(code) << 6) | 0x0Cu)
#define BREAK(pc, code) XW(pc, "BREAK", ((u32)(code) << 6) | 0x0Du)
// The division guard's trap word: its listing carries a nop there.
#define STEP(pc, code) XW(pc, "STEP", 0)

// ---- transfers, each followed by its slot ---------------------------------
#define BEQ(pc, rs, rt, target, slot) XW(pc, "BEQ", XW_I(0x04, rs, rt, XW_OFF(pc, target))); slot
#define BNE(pc, rs, rt, target, slot) XW(pc, "BNE", XW_I(0x05, rs, rt, XW_OFF(pc, target))); slot
#define BLEZ(pc, rs, target, slot) XW(pc, "BLEZ", XW_I(0x06, rs, zero, XW_OFF(pc, target))); slot
#define BGTZ(pc, rs, target, slot) XW(pc, "BGTZ", XW_I(0x07, rs, zero, XW_OFF(pc, target))); slot
#define BLTZ(pc, rs, target, slot) XW(pc, "BLTZ", XW_REGIMM(rs, 0x00, XW_OFF(pc, target))); slot
#define BGEZ(pc, rs, target, slot) XW(pc, "BGEZ", XW_REGIMM(rs, 0x01, XW_OFF(pc, target))); slot
#define BLTZAL(pc, rs, target, slot) XW(pc, "BLTZAL", XW_REGIMM(rs, 0x10, XW_OFF(pc, target))); slot
#define BGEZAL(pc, rs, target, slot) XW(pc, "BGEZAL", XW_REGIMM(rs, 0x11, XW_OFF(pc, target))); slot
// The same word as BEQ, recorded under its own form name. At 80121F74 with v1, zero and target
// 80121F80 it is 0x10600002.
#define BEQ_OVER(pc, rs, rt, target, slot) XW(pc, "BEQ_OVER", XW_I(0x04, rs, rt, XW_OFF(pc, target))); slot
// An unconditional branch is BEQ of zero with zero; the one at 80140000 to 80140008 is 0x10000001.
#define B(pc, target, slot) XW(pc, "B", XW_I(0x04, zero, zero, XW_OFF(pc, target))); slot
#define J(pc, target, slot) XW(pc, "J", (0x02u << 26) | ((XW_HEX(target) >> 2) & 0x3FFFFFFu)); slot
// Keeps bits 2 to 27 of the target and drops the top four, which the processor takes from the pc.
// A call to 8010AEC8 is 0x0C042BB2.
#define JAL(pc, target, slot) XW(pc, "JAL", (0x03u << 26) | ((XW_HEX(target) >> 2) & 0x3FFFFFFu)); slot
#define JR(pc, rs, slot) XW(pc, "JR", XW_SP(rs, zero, zero, 0, 0x08)); slot
// The target list is dropped: a jump through a table is still a plain JR in the listing, as are
// the two forms below.
#define JR_TABLE(pc, rs, targets, slot) XW(pc, "JR_TABLE", XW_SP(rs, zero, zero, 0, 0x08)); slot
#define JR_IF_SET(pc, rs, slot) XW(pc, "JR_IF_SET", XW_SP(rs, zero, zero, 0, 0x08)); slot
#define JR_RESTORED(pc, rs, slot) XW(pc, "JR_RESTORED", XW_SP(rs, zero, zero, 0, 0x08)); slot
#define JALR(pc, rd, rs, slot) XW(pc, "JALR", XW_SP(rs, zero, rd, 0, 0x09)); slot
#define JALR_IF_SET(pc, rd, rs, slot) XW(pc, "JALR_IF_SET", XW_SP(rs, zero, rd, 0, 0x09)); slot
