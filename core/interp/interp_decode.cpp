/*
 * Turns an instruction word into a ready-made record of what it does, so the interpreter need not
 * take it apart at each run. interp_decoded picks a slot by pc and calls interp_decode when the
 * slot holds another pc or word. That call chooses the kind from the opcode, its function field or
 * its rt field, then computes the immediate or target to suit the kind. The registers for the
 * interlock step come from separate tables. The records live in one shared table, where a new
 * decode overwrites the old one.
 */
#include "core/interp/interp.h"
#include "core/interp/interp_decode.h"

// Slots repeat every 0x4000 bytes: 0x80010000 and 0x80014000 use the same one, so a record pointer
// is good only until the next decode into its slot.
InterpOp g_interp_ops[INTERP_OPS];

// Registers an instruction names, for the interlock step: 1 rs, 2 rt, 4 rd,
// 8 r31.
enum { T_RS = 1, T_RT = 2, T_RD = 4, T_RA = 8 };
// Loads list their base register but not their target. COP0, COP2, LWC2 and SWC2 have 0 here and
// so get an empty list.
static const u8 s_touch_primary[64] = {
    0,           T_RS,        0,           T_RA,        T_RS | T_RT, T_RS | T_RT, T_RS,        T_RS, // 0x00
    T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RT, // 0x08
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                                  // 0x10
    T_RS,        T_RS,        T_RS,        T_RS,        T_RS,        T_RS,        T_RS,        0,    // 0x20
    T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, 0,           0,           T_RS | T_RT, 0,    // 0x28
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                                  // 0x30
};
#define T3 (T_RS | T_RT | T_RD)
static const u8 s_touch_special[64] = {
    T_RT | T_RD, 0,           T_RT | T_RD, T_RT | T_RD, T3,   0,    T3, T3, // 0x00
    T_RS | T_RD, T_RS | T_RD, 0,           0,           0,    0,    0,  0,  // 0x08
    T_RD,        T_RS,        T_RD,        T_RS,        0,    0,    0,  0,  // 0x10
    T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, 0,    0,    0,  0,  // 0x18
    T3,          T3,          T3,          T3,          T3,   T3,   T3, T3, // 0x20
    0,           0,           T3,          T3,          0,    0,    0,  0,  // 0x28
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                         // 0x30
};
#undef T3

static u32 touch_mask(u32 w) {
  const u32 op = w >> 26;
  u32 t = op == 0 ? s_touch_special[w & 63] : s_touch_primary[op];
  // BLTZAL and BGEZAL (rt 16 and 17) also name r31, which the primary table cannot show for opcode
  // 1.
  if (op == 1 && (((w >> 16) & 0x1E) == 16)) t |= T_RA;
  u32 m = 0;
  if (t & T_RS) m |= 1u << ((w >> 21) & 31);
  if (t & T_RT) m |= 1u << ((w >> 16) & 31);
  if (t & T_RD) m |= 1u << ((w >> 11) & 31);
  if (t & T_RA) m |= 1u << 31;
  // A mask merges repeats, so a register named twice is listed once; bit 0 goes because register 0
  // is never cleared.
  return m & ~1u;
}

static u8 special_kind(u32 funct) {
  switch (funct) {
  case 0x00: return IK_SLL;
  case 0x02: return IK_SRL;
  case 0x03: return IK_SRA;
  case 0x04: return IK_SLLV;
  case 0x06: return IK_SRLV;
  case 0x07: return IK_SRAV;
  case 0x08: return IK_JR;
  case 0x09: return IK_JALR;
  case 0x0C: return IK_SYSCALL;
  case 0x0D: return IK_BREAK;
  case 0x0F: return IK_NOP;
  case 0x10: return IK_MFHI;
  case 0x11: return IK_MTHI;
  case 0x12: return IK_MFLO;
  case 0x13: return IK_MTLO;
  case 0x18: return IK_MULT;
  case 0x19: return IK_MULTU;
  case 0x1A: return IK_DIV;
  case 0x1B: return IK_DIVU;
  case 0x20: case 0x21: return IK_ADD; // the runtime never raises overflow
  case 0x22: case 0x23: return IK_SUB;
  case 0x24: return IK_AND;
  case 0x25: return IK_OR;
  case 0x26: return IK_XOR;
  case 0x27: return IK_NOR;
  case 0x2A: return IK_SLT;
  case 0x2B: return IK_SLTU;
  default: return IK_REFUSE_SPECIAL;
  }
}

static u8 regimm_kind(u32 rt) {
  switch (rt) {
  case 0: return IK_BLTZ;
  case 1: return IK_BGEZ;
  case 16: return IK_BLTZAL;
  case 17: return IK_BGEZAL;
  default: return IK_REFUSE_REGIMM;
  }
}

static u8 primary_kind(u32 op) {
  static const u8 k[64] = {
      0,        0,        IK_J,     IK_JAL,   IK_BEQ,   IK_BNE,   IK_BLEZ,  IK_BGTZ,  // 0x00
      IK_ADDI,  IK_ADDI,  IK_SLTI,  IK_SLTIU, IK_ANDI,  IK_ORI,   IK_XORI,  IK_LUI,   // 0x08
      IK_COP0,  0,        IK_COP2,  0,        0,        0,        0,        0,        // 0x10
      0,        0,        0,        0,        0,        0,        0,        0,        // 0x18
      IK_LB,    IK_LH,    IK_LWL,   IK_LW,    IK_LBU,   IK_LHU,   IK_LWR,   0,        // 0x20
      IK_SB,    IK_SH,    IK_SWL,   IK_SW,    0,        0,        IK_SWR,   0,        // 0x28
      0,        0,        IK_LWC2,  0,        0,        0,        0,        0,        // 0x30
      0,        0,        IK_SWC2,  0,        0,        0,        0,        0,        // 0x38
  };
  // 0 can stand for "no kind" because it is IK_SLL, which no primary opcode means. Opcodes 0 and 1
  // are handled before this table is asked.
  return k[op] ? k[op] : (u8)IK_REFUSE_PRIMARY;
}

extern "C" void interp_decode(InterpOp *d, u32 pc, u32 w) {
  const u32 op = w >> 26, simm = (u32)(s32)(s16)w, zimm = w & 0xFFFFu;
  d->pc = pc;
  d->word = w;
  u32 m = touch_mask(w);
  d->touch_n = (u8)__builtin_popcount(m);
  const u8 first = m ? (u8)__builtin_ctz(m) : 0;
  for (u32 i = 0; i < 3; ++i) {
    // ADDU r3, r1, r2 gives the list 1, 2, 3 with touch_n 3; ADDIU r2, r2, 4 gives 2, 2, 2 with
    // touch_n 1. An empty mask stays 0 through the loop and yields zeros with touch_n 0.
    d->touch[i] = m ? (u8)__builtin_ctz(m) : first;
    m &= m - 1;
  }
  d->rs = (u8)((w >> 21) & 31);
  d->rt = (u8)((w >> 16) & 31);
  d->rd = (u8)((w >> 11) & 31);
  d->sa = (u8)((w >> 6) & 31);
  d->kind = op == 0 ? special_kind(w & 63) : op == 1 ? regimm_kind(d->rt) : primary_kind(op);
  switch (d->kind) {
  case IK_SYSCALL: case IK_BREAK: d->imm = (w >> 6) & 0xFFFFFu; break;
  case IK_BLTZ: case IK_BGEZ: case IK_BLTZAL: case IK_BGEZAL:
  // Offsets count words from the delay slot: 0xFFFF at 0x80010000 is -1, which leads back to
  // 0x80010000.
  case IK_BEQ: case IK_BNE: case IK_BLEZ: case IK_BGTZ: d->imm = pc + 4 + (simm << 2); break;
  // The top four bits come from the delay slot's address, so a jump at 0x8FFFFFFC lands in the 0x9
  // region.
  case IK_J: case IK_JAL: d->imm = ((pc + 4) & 0xF0000000u) | ((w & 0x03FFFFFFu) << 2); break;
  case IK_ANDI: case IK_ORI: case IK_XORI: d->imm = zimm; break;
  case IK_LUI: d->imm = zimm << 16; break;
  // SLTIU gets the sign-extended value as well; only its comparison is unsigned.
  default: d->imm = simm; break;
  }
}
