// Note to pitch and back against a voice's base note, from the executable's
// semitone and fine ratio tables (0x8000 = one).
#include "translated/kit/xl_kit.h"

// a0/a1: base note and fine, a2/a3: note and fine; v0 = pitch 0..0x3FFF.
XL_GAME_FN(80101AFC, 23, (80101B58, 2), (80101B60, 17), (80101BA4, 2), (80101BAC, 6), (80101BC4, 2))
XL_BLOCK(80101AFC)
  ADDU(80101AFC, a3, a3, a1);
  ANDI(80101B00, a3, a3, 0xFFFF);
  SRL(80101B04, v1, a3, 7);      // the fines' carry
  ADDU(80101B08, a2, a2, v1);
  SUBU(80101B0C, a2, a2, a0);
  SLL(80101B10, a2, a2, 16);
  SRA(80101B14, a2, a2, 16);     // d, semitones from the base
  ANDI(80101B18, a3, a3, 0x7F);
  LUI(80101B1C, v1, 0x2AAA);     // d / 12 by the reciprocal
  ORI(80101B20, v1, v1, 0xAAAB);
  MULT(80101B24, a2, v1);
  SRA(80101B28, t0, a2, 31);
  MFHI(80101B2C, v1);
  SRA(80101B30, v1, v1, 1);
  SUBU(80101B34, v1, v1, t0);
  SLL(80101B38, t0, v1, 1);
  ADDU(80101B3C, t0, t0, v1);
  SLL(80101B40, t0, t0, 2);
  SUBU(80101B44, a2, a2, t0);    // the remainder
  SLL(80101B48, t0, a2, 16);
  SRA(80101B4C, t0, t0, 16);
  BGEZ(80101B50, t0, 80101B60, ADDIU(80101B54, a0, v1, -2));
XL_BLOCK(80101B58)
  ADDIU(80101B58, a2, a2, 12);
  ADDIU(80101B5C, a0, v1, -3);
XL_BLOCK(80101B60)
  SLL(80101B60, a2, a2, 1);
  LUI(80101B64, v1, 0x8013);
  ADDU(80101B68, v1, v1, a2);
  LHU(80101B6C, v1, 0x28A0, v1); // guest_voice_semitone_ratios
  SLL(80101B70, a3, a3, 1);
  LUI(80101B74, t0, 0x8013);
  ADDU(80101B78, t0, t0, a3);
  LHU(80101B7C, t0, 0x28B8, t0); // guest_voice_fine_ratios
  SLL(80101B80, a0, a0, 16);
  MULT(80101B84, v1, t0);
  SRA(80101B88, a0, a0, 16);
  NOP(80101B8C);
  MFLO(80101B90, v1);
  NOP(80101B94);
  SRA(80101B98, v1, v1, 16);
  BLTZ(80101B9C, a0, 80101BAC, NOP(80101BA0));
XL_BLOCK(80101BA4) // two octaves up or more
  J(80101BA4, 80101BC4, ORI(80101BA8, v0, zero, 0x3FFF));
XL_BLOCK(80101BAC) // rounded down by the octaves below
  SUBU(80101BAC, a0, zero, a0);
  ADDIU(80101BB0, a1, a0, -1);
  LI(80101BB4, t0, 1);
  SLLV(80101BB8, t0, t0, a1);
  ADDU(80101BBC, v1, v1, t0);
  SRLV(80101BC0, v0, v1, a0);
XL_BLOCK(80101BC4)
  JR(80101BC4, ra, ANDI(80101BC8, v0, v0, 0xFFFF));
XL_END

// a0/a1: base note and fine, a2: pitch; v0 = note << 8 | even fine. A scan
// that finds no entry ends at index 0.
XL_GAME_FN(80101BCC, 4, (80101BDC, 1), (80101BE0, 1), (80101BE4, 4), (80101BF4, 1), (80101BF8, 4),
           (80101C08, 7), (80101C24, 7), (80101C40, 3), (80101C4C, 1), (80101C50, 4), (80101C60, 1),
           (80101C64, 11), (80101C90, 7), (80101CAC, 3), (80101CB8, 1), (80101CBC, 10))
XL_BLOCK(80101BCC)
  ANDI(80101BCC, a2, a2, 0xFFFF);
  SLTIU(80101BD0, v0, a2, 0x4000);
  BNE(80101BD4, v0, zero, 80101BE0, MOVE(80101BD8, t0, zero));
XL_BLOCK(80101BDC)
  LI(80101BDC, a2, 0x3FFF);
XL_BLOCK(80101BE0)
  MOVE(80101BE0, v1, zero);
XL_BLOCK(80101BE4) // the highest set bit of 0-13
  SRLV(80101BE4, v0, a2, v1);
  ANDI(80101BE8, v0, v0, 1);
  BEQ(80101BEC, v0, zero, 80101BF8, NOP(80101BF0));
XL_BLOCK(80101BF4)
  MOVE(80101BF4, t0, v1);
XL_BLOCK(80101BF8)
  ADDIU(80101BF8, v1, v1, 1);
  SLTI(80101BFC, v0, v1, 14);
  BNE(80101C00, v0, zero, 80101BE4, NOP(80101C04));
XL_BLOCK(80101C08)
  LI(80101C08, v0, 15);
  SUBU(80101C0C, v0, v0, t0);
  SLLV(80101C10, a2, a2, v0);
  ANDI(80101C14, a2, a2, 0xFFFF); // normalised to bit 15
  LI(80101C18, t1, 11);
  LUI(80101C1C, t2, 0x8013);
  ADDIU(80101C20, t2, t2, 0x28A0);
XL_BLOCK(80101C24) // semitones from 11 down
  SLL(80101C24, v0, t1, 1);
  ADDU(80101C28, v0, t2, v0);
  LHU(80101C2C, a3, 0, v0);
  NOP(80101C30);
  SLTU(80101C34, v0, a2, a3);
  BEQ(80101C38, v0, zero, 80101C50, NOP(80101C3C));
XL_BLOCK(80101C40)
  ADDIU(80101C40, t1, t1, -1);
  BGEZ(80101C44, t1, 80101C24, NOP(80101C48));
XL_BLOCK(80101C4C)
  MOVE(80101C4C, t1, zero);
XL_BLOCK(80101C50)
  SLL(80101C50, v0, a2, 15);
  DIVU(80101C54, v0, a3);
  BNE(80101C58, a3, zero, 80101C64, NOP(80101C5C));
XL_BLOCK(80101C60)
  STEP(80101C60, 7);
XL_BLOCK(80101C64)
  MFLO(80101C64, t3);
  ANDI(80101C68, t3, t3, 0xFFFF); // the ratio left for the fine
  ADDIU(80101C6C, t0, t0, -12);
  SLL(80101C70, v1, t0, 1);
  ADDU(80101C74, v1, v1, t0);
  SLL(80101C78, v1, v1, 2);
  ADDU(80101C7C, v1, v1, a0);
  ADDU(80101C80, v1, v1, t1);
  LI(80101C84, a3, 127);
  LUI(80101C88, t2, 0x8013);
  ADDIU(80101C8C, t2, t2, 0x28B8);
XL_BLOCK(80101C90) // fines from 127 down
  SLL(80101C90, v0, a3, 1);
  ADDU(80101C94, v0, t2, v0);
  LHU(80101C98, v0, 0, v0);
  NOP(80101C9C);
  SLTU(80101CA0, v0, t3, v0);
  BEQ(80101CA4, v0, zero, 80101CBC, NOP(80101CA8));
XL_BLOCK(80101CAC)
  ADDIU(80101CAC, a3, a3, -1);
  BGEZ(80101CB0, a3, 80101C90, NOP(80101CB4));
XL_BLOCK(80101CB8)
  MOVE(80101CB8, a3, zero);
XL_BLOCK(80101CBC)
  ADDIU(80101CBC, v0, a3, 1);
  ADDU(80101CC0, v0, v0, a1);
  ANDI(80101CC4, a3, v0, 0xFFFF);
  SRL(80101CC8, a3, a3, 7);
  ADDU(80101CCC, v1, v1, a3);
  ANDI(80101CD0, v1, v1, 0xFFFF);
  SLL(80101CD4, v1, v1, 8);
  ANDI(80101CD8, v0, v0, 0x7E);
  JR(80101CDC, ra, OR(80101CE0, v0, v1, v0));
XL_END
