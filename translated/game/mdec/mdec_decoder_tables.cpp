// Unpacker of the bitstream decoder's lookup tables.
#include "translated/kit/xl_kit.h"

// Run pass over the packed bytes (literal runs and copies from a fixed
// distance back in the output, up to the 0xFF 0xFF marker), then each
// half-word from 4 on XORed with the one four before it. The output size
// is not checked: the packed data come with the game.
XL_GAME_FN(80125C2C, 8, (80125C4C, 6), (80125C64, 2), (80125C6C, 2), (80125C74, 6), (80125C8C, 2), (80125C94, 2),
           (80125C9C, 6), (80125CB4, 2), (80125CBC, 2), (80125CC4, 5), (80125CD8, 2), (80125CE0, 2), (80125CE8, 8),
           (80125D08, 2))
XL_BLOCK(80125C2C)
  MOVE(80125C2C, v1, zero);
  LUI(80125C30, a3, 0x8014);
  ADDIU(80125C34, a3, a3, -0x5814);
  MOVE(80125C38, a2, a0);
  LI(80125C3C, t2, 240);
  LUI(80125C40, t0, 0xFFFF);
  ORI(80125C44, t0, t0, 0x0F01);
  LI(80125C48, t1, 0xF00);
XL_BLOCK(80125C4C) // the next control byte
  LBU(80125C4C, v0, 0, a3);
  ADDIU(80125C50, a3, a3, 1);
  MOVE(80125C54, a1, v0);
  SLTU(80125C58, v0, v0, t2);
  BEQ(80125C5C, v0, zero, 80125CBC, NOP(80125C60));
XL_BLOCK(80125C64) // a run of a1 + 1 bytes
  BEQ(80125C64, v1, zero, 80125C94, NOP(80125C68));
XL_BLOCK(80125C6C)
  BLTZ(80125C6C, a1, 80125CD8, NOP(80125C70));
XL_BLOCK(80125C74) // copy from the distance back, a byte at a time
  SUBU(80125C74, v0, a2, v1);
  LBU(80125C78, v0, 0, v0);
  ADDIU(80125C7C, a1, a1, -1);
  SB(80125C80, v0, 0, a2);
  BGEZ(80125C84, a1, 80125C74, ADDIU(80125C88, a2, a2, 1));
XL_BLOCK(80125C8C)
  J(80125C8C, 80125CD8, NOP(80125C90));
XL_BLOCK(80125C94)
  BLTZ(80125C94, a1, 80125CD8, NOP(80125C98));
XL_BLOCK(80125C9C) // literal bytes
  LBU(80125C9C, v0, 0, a3);
  ADDIU(80125CA0, a3, a3, 1);
  ADDIU(80125CA4, a1, a1, -1);
  SB(80125CA8, v0, 0, a2);
  BGEZ(80125CAC, a1, 80125C9C, ADDIU(80125CB0, a2, a2, 1));
XL_BLOCK(80125CB4)
  J(80125CB4, 80125CD8, NOP(80125CB8));
XL_BLOCK(80125CBC) // 240: literal mode; above: a new distance
  BEQ(80125CBC, a1, t2, 80125CD8, MOVE(80125CC0, v1, zero));
XL_BLOCK(80125CC4)
  LBU(80125CC4, v0, 0, a3);
  SLL(80125CC8, a1, a1, 8);
  ADDIU(80125CCC, a3, a3, 1);
  OR(80125CD0, v1, a1, v0);
  ADDU(80125CD4, v1, v1, t0);
XL_BLOCK(80125CD8) // distance 0xF00 ends the stream
  BNE(80125CD8, v1, t1, 80125C4C, LI(80125CDC, a1, 4));
XL_BLOCK(80125CE0)
  ORI(80125CE0, a2, zero, 0x87FF);
  ADDIU(80125CE4, a0, a0, 8);
XL_BLOCK(80125CE8) // half-words 4 to 0x87FF
  LHU(80125CE8, v0, 0, a0);
  LHU(80125CEC, v1, -8, a0);
  ADDIU(80125CF0, a1, a1, 1);
  XOR(80125CF4, v0, v0, v1);
  SH(80125CF8, v0, 0, a0);
  SLT(80125CFC, v0, a2, a1);
  BEQ(80125D00, v0, zero, 80125CE8, ADDIU(80125D04, a0, a0, 2));
XL_BLOCK(80125D08)
  JR(80125D08, ra, NOP(80125D0C));
XL_END
