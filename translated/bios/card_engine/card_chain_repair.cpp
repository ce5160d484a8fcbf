// The chain conflict repair: a file whose chain runs into blocks of the
// other class is freed with its chain.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

// Chain conflict repair: a0 = port, a1 = entry. A live first block must not
// reach free or deleted blocks, a deleted one no live block; a link outside
// 0-14 ends the chain. 1 when the file was freed.
XL_BIOS_FN(1FC003F8, 10, (BFC00420, 3), (BFC0042C, 9), (BFC00450, 5), (BFC00464, 7), (BFC00480, 3),
           (BFC0048C, 2), (BFC00494, 2), (BFC0049C, 7), (BFC004B8, 3), (BFC004C4, 8), (BFC004E4, 2))
XL_BLOCK(BFC003F8)
  SLL(BFC003F8, t0, a0, 9);
  SLL(BFC003FC, t1, a0, 5);
  SUBU(BFC00400, t0, t0, t1);
  ADDIU(BFC00404, t0, t0, bios_card_directory);
  SLL(BFC00408, t1, a1, 5);
  ADDU(BFC0040C, t1, t0, t1);
  LW(BFC00410, t2, 0, t1);
  LI(BFC00414, t3, 0x51);
  BEQ(BFC00418, t2, t3, BFC0042C, LI(BFC0041C, t4, 0xA0));
XL_BLOCK(BFC00420)
  LI(BFC00420, t3, 0xA1);
  BNE(BFC00424, t2, t3, BFC00494, LI(BFC00428, t4, 0x50));
XL_BLOCK(BFC0042C)  // n = blocks - 1; nothing to check for one block or no link
  LW(BFC0042C, t2, 4, t1);
  NOP(BFC00430);
  SRA(BFC00434, t3, t2, 31);
  SRL(BFC00438, t3, t3, 19);
  ADDU(BFC0043C, t2, t2, t3);
  SRA(BFC00440, t2, t2, 13);
  ADDIU(BFC00444, t5, t2, -1);
  BLEZ(BFC00448, t5, BFC00494, NOP(BFC0044C));
XL_BLOCK(BFC00450)
  LH(BFC00450, t6, 8, t1);
  NOP(BFC00454);
  SLTIU(BFC00458, t3, t6, 15);
  BEQ(BFC0045C, t3, zero, BFC00494, MOVE(BFC00460, t7, zero));
XL_BLOCK(BFC00464)  // up to n + 1 linked entries, each tested for the conflicting class
  SLL(BFC00464, t3, t6, 5);
  ADDU(BFC00468, t3, t0, t3);
  LW(BFC0046C, t2, 0, t3);
  LH(BFC00470, t6, 8, t3);
  ANDI(BFC00474, t2, t2, 0xF0);
  BEQ(BFC00478, t2, t4, BFC0049C, ADDIU(BFC0047C, t7, t7, 1));
XL_BLOCK(BFC00480)
  SLT(BFC00480, t2, t5, t7);
  BNE(BFC00484, t2, zero, BFC00494, SLTIU(BFC00488, t3, t6, 15));
XL_BLOCK(BFC0048C)
  BNE(BFC0048C, t3, zero, BFC00464, NOP(BFC00490));
XL_BLOCK(BFC00494)
  JR(BFC00494, ra, MOVE(BFC00498, v0, zero));
XL_BLOCK(BFC0049C)  // the first entry freed, its name emptied, then at most n chained entries
  LH(BFC0049C, t6, 8, t1);
  LI(BFC004A0, t2, 0xA0);
  SW(BFC004A4, t2, 0, t1);
  SB(BFC004A8, zero, 10, t1);
  SW(BFC004AC, zero, 4, t1);
  LI(BFC004B0, t3, -1);
  SH(BFC004B4, t3, 8, t1);
XL_BLOCK(BFC004B8)
  SLTIU(BFC004B8, t7, t6, 15);
  BEQ(BFC004BC, t7, zero, BFC004E4, SLL(BFC004C0, t7, t6, 5));
XL_BLOCK(BFC004C4)
  ADDU(BFC004C4, t7, t0, t7);
  LH(BFC004C8, t6, 8, t7);
  SW(BFC004CC, t2, 0, t7);
  SW(BFC004D0, zero, 4, t7);
  SH(BFC004D4, t3, 8, t7);
  ADDIU(BFC004D8, t5, t5, -1);
  BGTZ(BFC004DC, t5, BFC004B8, NOP(BFC004E0));
XL_BLOCK(BFC004E4)
  JR(BFC004E4, ra, LI(BFC004E8, v0, 1));
XL_END
