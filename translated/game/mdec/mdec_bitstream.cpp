// The movie bitstream decoder: a frame's variable-length codes turned into
// the MDEC's run-length words, in slices up to an output limit.
#include "translated/kit/xl_kit.h"

// Sets the output limit to n words (2n half-words); n below 2 means none.
// Returns the limit held before.
XL_GAME_FN(801258AC, 5, (801258C0, 3))
XL_BLOCK(801258AC)
  LUI(801258AC, t0, 0x8014);
  ADDIU(801258B0, t0, t0, -0x5844);
  ADDIU(801258B4, t1, a0, -1);
  BLEZ(801258B8, t1, 801258CC, LW(801258BC, v0, 0, t0));
XL_BLOCK(801258C0)
  SLL(801258C0, a0, a0, 1);
  JR(801258C4, ra, SW(801258C8, a0, 0, t0));
XL_END

// The limiter's "no limit" store, entered from the branch above with the
// cell's address in t0 and the old limit in v0.
XL_GAME_FN(801258CC, 4)
XL_BLOCK(801258CC)
  LUI(801258CC, t1, 0x00FF);
  ORI(801258D0, t1, t1, 0xFFFF);
  JR(801258D4, ra, SW(801258D8, t1, 0, t0));
XL_END

// a0 frame (0: go on with the stopped one), a1 output, a2 tables. The whole
// decoder state lives in registers at every block, so any block may end a
// slice: a0 input, a1 output, v0 bit window, v1 bit position, t4 scale,
// t5 block index, t7/t8/t9 the DC predictors, a2/a3 the AC tables, t6 the
// limit address. Nothing guards the output past the length in the header.
XL_GAME_FN(801258DC, 7, (801258F8, 14), (80125930, 14), (80125968, 1), (8012596C, 13), (801259A0, 2), (801259A8, 3),
           (801259B4, 3), (801259C0, 1), (801259C4, 8), (801259E4, 5), (801259F8, 3), (80125A04, 1), (80125A08, 4),
           (80125A18, 4), (80125A28, 3), (80125A34, 2), (80125A3C, 3), (80125A48, 2), (80125A50, 1), (80125A54, 7),
           (80125A70, 2), (80125A78, 3), (80125A84, 5), (80125A98, 4), (80125AA8, 2), (80125AB0, 3), (80125ABC, 7),
           (80125AD8, 5), (80125AEC, 4), (80125AFC, 7), (80125B18, 1), (80125B1C, 5), (80125B30, 4), (80125B40, 4),
           (80125B50, 2), (80125B58, 2), (80125B60, 4), (80125B70, 2), (80125B78, 3), (80125B84, 3), (80125B90, 2),
           (80125B98, 2), (80125BA0, 9), (80125BC4, 4), (80125BD4, 3), (80125BE0, 3), (80125BEC, 2))
XL_BLOCK(801258DC)
  LUI(801258DC, t1, 0x8014);
  LW(801258E0, t1, -0x5844, t1);
  ADDIU(801258E4, a2, a2, 0x800);
  LUI(801258E8, at, 1);
  ADDU(801258EC, a3, a2, at);
  BNE(801258F0, a0, zero, 80125930, NOP(801258F4));
XL_BLOCK(801258F8) // go on with the saved state
  LUI(801258F8, at, 0x8014);
  LW(801258FC, a0, -0x5840, at);
  LW(80125900, a1, -0x583C, at);
  LW(80125904, v0, -0x5838, at);
  LW(80125908, v1, -0x5834, at);
  LW(8012590C, t4, -0x5830, at);
  LW(80125910, t5, -0x582C, at);
  LW(80125914, t7, -0x5828, at);
  LW(80125918, t8, -0x5824, at);
  LW(8012591C, t9, -0x5820, at);
  SLL(80125920, t6, t1, 1);
  ADDU(80125924, t6, t6, a1);
  J(80125928, 80125ABC, NOP(8012592C));
XL_BLOCK(80125930) // a new frame: clear the predictors, read the header
  SLL(80125930, t6, t1, 1);
  ADDU(80125934, t6, t6, a1);
  MOVE(80125938, t5, zero);
  MOVE(8012593C, t7, zero);
  MOVE(80125940, t8, zero);
  MOVE(80125944, t9, zero);
  LW(80125948, t1, 0, a0);
  LHU(8012594C, t4, 4, a0);
  LHU(80125950, t2, 6, a0);
  LHU(80125954, v0, 8, a0);
  LHU(80125958, v1, 10, a0);
  ADDIU(8012595C, t2, t2, -3);
  BLTZ(80125960, t2, 8012596C, SLL(80125964, t4, t4, 10));
XL_BLOCK(80125968) // version 3: table-coded DC from block 1
  LI(80125968, t5, 1);
XL_BLOCK(8012596C)
  ADDIU(8012596C, a0, a0, 12);
  SLL(80125970, v0, v0, 16);
  OR(80125974, v0, v0, v1);
  MOVE(80125978, v1, zero);
  SW(8012597C, t1, 0, a1);
  ANDI(80125980, t0, t1, 0xFFFF);
  SLL(80125984, t0, t0, 2);
  ADDIU(80125988, t0, t0, 4);
  ADDU(8012598C, t0, t0, a1);
  LUI(80125990, at, 0x8014);
  ADDIU(80125994, at, at, -0x581C);
  SW(80125998, t0, 0, at);
  ADDIU(8012599C, a1, a1, 2);
XL_BLOCK(801259A0) // block start: a1 on the last word written
  BEQ(801259A0, t5, zero, 80125A78, SRL(801259A4, t0, v0, 22));
XL_BLOCK(801259A8)
  LI(801259A8, at, 0x3FF);
  BEQ(801259AC, t0, at, 80125BC4, ADDIU(801259B0, a1, a1, 2));
XL_BLOCK(801259B4) // blocks 1 and 2 are chrominance
  SLTI(801259B4, at, t5, 3);
  BEQ(801259B8, at, zero, 801259C4, ADDIU(801259BC, t1, a2, -0x800));
XL_BLOCK(801259C0)
  ADDIU(801259C0, t1, a2, -0x400);
XL_BLOCK(801259C4) // DC code: t2 its length, t3 the extra bits
  SRL(801259C4, t0, v0, 24);
  SLL(801259C8, t0, t0, 2);
  ADDU(801259CC, t1, t1, t0);
  LHU(801259D0, t2, 0, t1);
  LHU(801259D4, t3, 2, t1);
  SLLV(801259D8, v0, v0, t2);
  BEQ(801259DC, t3, zero, 80125A08, MOVE(801259E0, t0, zero));
XL_BLOCK(801259E4) // the difference: a leading 0 bit makes it negative
  LI(801259E4, at, 32);
  SUBU(801259E8, at, at, t3);
  SRLV(801259EC, t0, v0, at);
  BLTZ(801259F0, v0, 80125A04, SLLV(801259F4, v0, v0, t3));
XL_BLOCK(801259F8)
  LI(801259F8, t1, -1);
  SRLV(801259FC, t1, t1, at);
  SUBU(80125A00, t0, t0, t1);
XL_BLOCK(80125A04)
  ADDU(80125A04, v1, v1, t3);
XL_BLOCK(80125A08)
  ADDU(80125A08, v1, v1, t2);
  ANDI(80125A0C, at, v1, 0x10);
  BEQ(80125A10, at, zero, 80125A28, LHU(80125A14, t1, 0, a0));
XL_BLOCK(80125A18) // merge the next 16 bits
  ANDI(80125A18, v1, v1, 0xF);
  ADDIU(80125A1C, a0, a0, 2);
  SLLV(80125A20, t1, t1, v1);
  OR(80125A24, v0, v0, t1);
XL_BLOCK(80125A28) // the predictor of the block's component takes d
  ADDIU(80125A28, at, t5, -2);
  BLTZ(80125A2C, at, 80125A48, ADDU(80125A30, t1, t7, t0));
XL_BLOCK(80125A34)
  BGTZ(80125A34, at, 80125A50, ADDU(80125A38, t1, t9, t0));
XL_BLOCK(80125A3C)
  ADDU(80125A3C, t1, t8, t0);
  J(80125A40, 80125A54, MOVE(80125A44, t8, t1));
XL_BLOCK(80125A48)
  J(80125A48, 80125A54, MOVE(80125A4C, t7, t1));
XL_BLOCK(80125A50)
  MOVE(80125A50, t9, t1);
XL_BLOCK(80125A54)
  SLL(80125A54, t0, t1, 2);
  ANDI(80125A58, t0, t0, 0x3FF);
  OR(80125A5C, t0, t0, t4);
  SH(80125A60, t0, 0, a1);
  ADDIU(80125A64, at, t5, -6);
  BNE(80125A68, at, zero, 80125AB0, ADDIU(80125A6C, t5, t5, 1));
XL_BLOCK(80125A70)
  J(80125A70, 80125AB0, LI(80125A74, t5, 1));
XL_BLOCK(80125A78) // version 2: ten raw DC bits
  LI(80125A78, at, 0x1FF);
  BEQ(80125A7C, t0, at, 80125BC4, ADDIU(80125A80, a1, a1, 2));
XL_BLOCK(80125A84)
  SLL(80125A84, v0, v0, 10);
  ADDIU(80125A88, v1, v1, 10);
  ANDI(80125A8C, at, v1, 0x10);
  BEQ(80125A90, at, zero, 80125AA8, LHU(80125A94, t1, 0, a0));
XL_BLOCK(80125A98)
  ANDI(80125A98, v1, v1, 0xF);
  ADDIU(80125A9C, a0, a0, 2);
  SLLV(80125AA0, t1, t1, v1);
  OR(80125AA4, v0, v0, t1);
XL_BLOCK(80125AA8)
  OR(80125AA8, t0, t0, t4);
  SH(80125AAC, t0, 0, a1);
XL_BLOCK(80125AB0) // after each DC word: stop once the limit is reached
  SUBU(80125AB0, at, a1, t6);
  BGEZ(80125AB4, at, 80125BF4, ADDIU(80125AB8, a1, a1, 2));
XL_BLOCK(80125ABC) // AC codes: up to three words from one 13-bit lookup
  SRL(80125ABC, t0, v0, 19);
  SLL(80125AC0, t0, t0, 3);
  ADDU(80125AC4, t0, t0, a2);
  LW(80125AC8, t1, 0, t0);
  NOP(80125ACC);
  BNE(80125AD0, t1, zero, 80125B18, ANDI(80125AD4, t2, t1, 0xFF));
XL_BLOCK(80125AD8) // longer than 13 bits: drop 8, then the long table
  SLL(80125AD8, v0, v0, 8);
  ADDIU(80125ADC, v1, v1, 8);
  ANDI(80125AE0, at, v1, 0x10);
  BEQ(80125AE4, at, zero, 80125AFC, LHU(80125AE8, t0, 0, a0));
XL_BLOCK(80125AEC)
  ANDI(80125AEC, v1, v1, 0xF);
  ADDIU(80125AF0, a0, a0, 2);
  SLLV(80125AF4, t0, t0, v1);
  OR(80125AF8, v0, v0, t0);
XL_BLOCK(80125AFC)
  SRL(80125AFC, t0, v0, 23);
  SLL(80125B00, t0, t0, 2);
  ADDU(80125B04, t0, t0, a3);
  LW(80125B08, t1, 0, t0);
  MOVE(80125B0C, t3, zero);
  J(80125B10, 80125B1C, ANDI(80125B14, t2, t1, 0xFF));
XL_BLOCK(80125B18)
  LW(80125B18, t3, 4, t0);
XL_BLOCK(80125B1C) // consume the entry's bits
  SLLV(80125B1C, v0, v0, t2);
  ADDU(80125B20, v1, v1, t2);
  ANDI(80125B24, at, v1, 0x10);
  BEQ(80125B28, at, zero, 80125B40, LHU(80125B2C, t0, 0, a0));
XL_BLOCK(80125B30)
  ANDI(80125B30, v1, v1, 0xF);
  ADDIU(80125B34, a0, a0, 2);
  SLLV(80125B38, t0, t0, v1);
  OR(80125B3C, v0, v0, t0);
XL_BLOCK(80125B40) // first code
  SRL(80125B40, t2, t1, 16);
  LI(80125B44, at, 0x7C1F);
  BEQ(80125B48, t2, at, 80125BA0, ORI(80125B4C, at, zero, 0xFE00));
XL_BLOCK(80125B50)
  BEQ(80125B50, t2, at, 801259A0, SH(80125B54, t2, 0, a1));
XL_BLOCK(80125B58)
  BEQ(80125B58, t3, zero, 80125ABC, ADDIU(80125B5C, a1, a1, 2));
XL_BLOCK(80125B60) // second code
  ANDI(80125B60, t2, t3, 0xFFFF);
  LI(80125B64, at, 0x7C1F);
  BEQ(80125B68, t2, at, 80125BA0, ORI(80125B6C, at, zero, 0xFE00));
XL_BLOCK(80125B70)
  BEQ(80125B70, t2, at, 801259A0, SH(80125B74, t2, 0, a1));
XL_BLOCK(80125B78) // third code, if any
  SRL(80125B78, t2, t3, 16);
  BEQ(80125B7C, t2, zero, 80125ABC, ADDIU(80125B80, a1, a1, 2));
XL_BLOCK(80125B84)
  LI(80125B84, at, 0x7C1F);
  BEQ(80125B88, t2, at, 80125BA0, ORI(80125B8C, at, zero, 0xFE00));
XL_BLOCK(80125B90)
  BEQ(80125B90, t2, at, 801259A0, SH(80125B94, t2, 0, a1));
XL_BLOCK(80125B98)
  J(80125B98, 80125ABC, ADDIU(80125B9C, a1, a1, 2));
XL_BLOCK(80125BA0) // escape: the next 16 stream bits are the code word
  SRL(80125BA0, t2, v0, 16);
  SH(80125BA4, t2, 0, a1);
  ADDIU(80125BA8, a1, a1, 2);
  SLL(80125BAC, v0, v0, 16);
  LHU(80125BB0, t0, 0, a0);
  ADDIU(80125BB4, a0, a0, 2);
  SLLV(80125BB8, t0, t0, v1);
  J(80125BBC, 80125ABC, OR(80125BC0, v0, v0, t0));
XL_BLOCK(80125BC4) // frame end: pad with end-of-block codes
  LUI(80125BC4, at, 0x8014);
  ADDIU(80125BC8, at, at, -0x581C);
  LW(80125BCC, t0, 0, at);
  ORI(80125BD0, t1, zero, 0xFE00);
XL_BLOCK(80125BD4)
  SUBU(80125BD4, at, a1, t0);
  BGEZ(80125BD8, at, 80125BEC, NOP(80125BDC));
XL_BLOCK(80125BE0)
  SH(80125BE0, t1, 0, a1);
  J(80125BE4, 80125BD4, ADDIU(80125BE8, a1, a1, 2));
XL_BLOCK(80125BEC)
  JR(80125BEC, ra, MOVE(80125BF0, v0, zero));
XL_END

// The decoder's stop: its registers into the state record, result 1.
XL_GAME_FN(80125BF4, 13)
XL_BLOCK(80125BF4)
  LUI(80125BF4, at, 0x8014);
  ADDIU(80125BF8, at, at, -0x5840);
  SW(80125BFC, a0, 0, at);
  SW(80125C00, a1, 4, at);
  SW(80125C04, v0, 8, at);
  SW(80125C08, v1, 12, at);
  SW(80125C0C, t4, 16, at);
  SW(80125C10, t5, 20, at);
  SW(80125C14, t7, 24, at);
  SW(80125C18, t8, 28, at);
  SW(80125C1C, t9, 32, at);
  JR(80125C20, ra, LI(80125C24, v0, 1));
XL_END
