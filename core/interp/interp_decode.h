// Private to core/interp.
// The interpreter's decoded instructions: each word is taken apart once
// (what it does, its registers, its immediate or target, the registers the
// interlock step clears) and kept by its pc. An entry of RAM code serves
// without a fetch while the word's executed bit stays set: a store into the
// page clears the page's bits, and a write around the bus those of the words
// it covers. Elsewhere an entry serves while the word fetched at its pc is
// the word it was decoded from. Whatever sets an executed bit leaves the
// word's entry decoded from what RAM holds there, or of another pc.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// What an instruction does. SLL is 0, so that a zeroed entry is the decoded
// form of the word 0 at pc 0.
enum InterpKind {
  IK_SLL, IK_SRL, IK_SRA, IK_SLLV, IK_SRLV, IK_SRAV, IK_JR, IK_JALR, IK_SYSCALL, IK_BREAK, IK_NOP,
  IK_MFHI, IK_MTHI, IK_MFLO, IK_MTLO, IK_MULT, IK_MULTU, IK_DIV, IK_DIVU, IK_ADD, IK_SUB, IK_AND, IK_OR,
  IK_XOR, IK_NOR, IK_SLT, IK_SLTU,
  IK_BLTZ, IK_BGEZ, IK_BLTZAL, IK_BGEZAL, IK_J, IK_JAL, IK_BEQ, IK_BNE, IK_BLEZ, IK_BGTZ,
  IK_ADDI, IK_SLTI, IK_SLTIU, IK_ANDI, IK_ORI, IK_XORI, IK_LUI, IK_COP0, IK_COP2,
  // Loads time themselves: no interlock step of their own.
  IK_LB, IK_LH, IK_LWL, IK_LW, IK_LBU, IK_LHU, IK_LWR,
  IK_SB, IK_SH, IK_SWL, IK_SW, IK_SWR, IK_LWC2, IK_SWC2,
  IK_REFUSE_SPECIAL, IK_REFUSE_REGIMM, IK_REFUSE_PRIMARY,
};

typedef struct InterpOp {
  u32 pc, word;
  u32 imm; // immediate as the kind uses it, branch or jump target, or code
  u8 kind, rs, rt, rd, sa;
  // The registers the interlock step clears (register 0 never): touch_n of
  // them, the list padded with repeats of its first.
  u8 touch_n, touch[3];
} InterpOp;

#define INTERP_OPS 4096u
extern InterpOp g_interp_ops[INTERP_OPS];

void interp_decode(InterpOp *op, u32 pc, u32 word);

PSX_INLINE const InterpOp *interp_decoded(u32 pc, u32 word) {
  InterpOp *op = &g_interp_ops[(pc >> 2) & (INTERP_OPS - 1)];
  if (__builtin_expect(op->pc != pc || op->word != word, 0)) interp_decode(op, pc, word);
  return op;
}

// Branches and jumps (any REGIMM word counts), which a delay slot may not hold.
PSX_INLINE int interp_is_transfer(const InterpOp *op) {
  return op->kind == IK_JR || op->kind == IK_JALR || (op->kind >= IK_BLTZ && op->kind <= IK_BGTZ) ||
         op->kind == IK_REFUSE_REGIMM;
}

PSX_EXTERN_C_END
