// The per-tick effect step's channel walk, its pitch effects (arpeggio and
// the slides) and the pitch tail that turns a period into the voice's
// pitch. The walk keeps c in t0, the record in a3, the voice registers in
// t1, the cell in t3, 7,093,789 in t2, the step table in t4, the channel
// count in t6 and 1 in t7; a step starts with the parameter in v0, x in a0
// and y in a1. The frame is made only before the first dispatched channel.
#include "translated/kit/xl_kit.h"

// The walk's set-up; channels carrying code 15 before the first step pass
// without a frame, and a walk that dispatched nothing returns at once.
XL_BIOS_FN(1FC0D024, 11, (BFC0D050, 2), (BFC0D058, 2))
XL_BLOCK(80032B24)
  LUI(80032B24, v0, 0x8004);
  LW(80032B28, t3, 0x3D68, v0);
  LW(80032B2C, t6, 0x3D88, v0);
  ADDIU(80032B30, a3, v0, 0x4E88);
  LUI(80032B34, t1, 0x1F80);
  ORI(80032B38, t1, t1, 0x1C00);
  ADDIU(80032B3C, t4, v0, 0x372C);
  LUI(80032B40, t2, 0x6C);
  ORI(80032B44, t2, t2, 0x3E1D);
  LI(80032B48, t7, 1);
  MOVE(80032B4C, t0, zero);
XL_BLOCK(80032B50)
  BNE(80032B50, t0, t6, 8003304C, NOP(80032B54));
XL_BLOCK(80032B58)
  JR(80032B58, ra, NOP(80032B5C));
XL_END

// The next channel's cell: code, parameter, x and y.
XL_BIOS_FN(1FC0D070, 7)
XL_BLOCK(80032B70)
  LBU(80032B70, v1, 2, t3);
  LBU(80032B74, v0, 3, t3);
  ANDI(80032B78, v1, v1, 0xF);
  SRL(80032B7C, a0, v0, 4);
  ANDI(80032B80, a1, v0, 0xF);
  SLTIU(80032B84, t5, v1, 15);
  SLL(80032B88, v1, v1, 2);
  XL_FALLS_INTO(1FC0D08C);
XL_END

// Through the step table; code 15 goes on to the next channel.
XL_BIOS_FN(1FC0D08C, 2, (BFC0D094, 4))
XL_BLOCK(80032B8C)
  BEQ(80032B8C, t5, zero, 80032C1C, ADDU(80032B90, v1, v1, t4));
XL_BLOCK(80032B94)
  LW(80032B94, v1, 0, v1);
  NOP(80032B98);
  JR(80032B9C, v1, NOP(80032BA0));
XL_END

// Arpeggio (code 0) by the tick's low byte mod 3, then the pitch tail:
// pitch = ((7,093,789 / 2P) << 12) / 44,100; a period of 0 leaves the
// pitch register alone.
XL_BIOS_FN(1FC0D0A4, 2, (BFC0D0AC, 9), (BFC0D0D0, 2), (BFC0D0D8, 2), (BFC0D0E0, 2), (BFC0D0E8, 8))
XL_BLOCK(80032BA4)
  BEQ(80032BA4, v0, zero, 80032C1C, NOP(80032BA8));
XL_BLOCK(80032BAC)
  LUI(80032BAC, v1, 0x8004);
  LW(80032BB0, v1, 0x3D70, v1);
  LI(80032BB4, a2, 3);
  ANDI(80032BB8, v1, v1, 0xFF);
  DIVU(80032BBC, v1, a2);
  MFHI(80032BC0, v1);
  LI(80032BC4, a2, 1);
  BEQ(80032BC8, v1, a2, 80032C40, LI(80032BCC, a2, 2));
XL_BLOCK(80032BD0)
  BEQ(80032BD0, v1, a2, 80032C68, NOP(80032BD4));
XL_BLOCK(80032BD8)
  LH(80032BD8, v0, 2, a3);
  NOP(80032BDC);
XL_BLOCK(80032BE0)
  BEQ(80032BE0, v0, zero, 80032C1C, SLL(80032BE4, v0, v0, 1));
XL_BLOCK(80032BE8)
  DIV(80032BE8, t2, v0);
  MFLO(80032BEC, v0);
  ORI(80032BF0, v1, zero, 0xAC44);
  SLL(80032BF4, v0, v0, 12);
  DIV(80032BF8, v0, v1);
  MFLO(80032BFC, v0);
  J(80032C00, 80032C1C, SH(80032C04, v0, 4, t1));
XL_END

// The next channel; after the last one the frame goes.
XL_BIOS_FN(1FC0D11C, 1, (BFC0D120, 4), (BFC0D130, 4))
XL_BLOCK(80032C1C)
  ADDIU(80032C1C, t0, t0, 1);
XL_BLOCK(80032C20)
  ADDIU(80032C20, t3, t3, 4);
  ADDIU(80032C24, a3, a3, 16);
  BNE(80032C28, t0, t6, 80032B70, ADDIU(80032C2C, t1, t1, 16));
XL_BLOCK(80032C30)
  LW(80032C30, ra, 20, sp);
  NOP(80032C34);
  JR(80032C38, ra, ADDIU(80032C3C, sp, sp, 24));
XL_END

// Arpeggio: the period of note + x (from 0x80032C4C of an index at hand);
// an index past the table's 576 entries takes the channel's period.
XL_BIOS_FN(1FC0D140, 3, (BFC0D14C, 3), (BFC0D158, 4))
XL_BLOCK(80032C40)
  LHU(80032C40, v1, 0, a3);
  NOP(80032C44);
  ADDU(80032C48, v1, v1, a0);
XL_BLOCK(80032C4C)
  SLTIU(80032C4C, a2, v1, 576);
  BEQ(80032C50, a2, zero, 80032BD8, SLL(80032C54, v1, v1, 1));
XL_BLOCK(80032C58)
  ADDU(80032C58, v1, v1, t4);
  LHU(80032C5C, v0, 168, v1);
  J(80032C60, 80032BE0, NOP(80032C64));
XL_END

// Arpeggio: note + y.
XL_BIOS_FN(1FC0D168, 3)
XL_BLOCK(80032C68)
  LHU(80032C68, v1, 0, a3);
  J(80032C6C, 80032C4C, ADDU(80032C70, v1, v1, a1));
XL_END

// Slide up: the period less the parameter, not below 108; the store is
// shared with the slide down.
XL_BIOS_FN(1FC0D174, 6, (BFC0D18C, 1), (BFC0D190, 3))
XL_BLOCK(80032C74)
  LH(80032C74, v1, 2, a3);
  NOP(80032C78);
  SUBU(80032C7C, v0, v1, v0);
  SLTI(80032C80, a2, v0, 108);
  BEQ(80032C84, a2, zero, 80032C90, NOP(80032C88));
XL_BLOCK(80032C8C)
  LI(80032C8C, v0, 108);
XL_BLOCK(80032C90)
  SH(80032C90, v0, 2, a3);
  J(80032C94, 80032BE0, LH(80032C98, v1, 2, a3));
XL_END

// Slide down: the period plus the parameter, not above 907.
XL_BIOS_FN(1FC0D198, 6, (BFC0D1B0, 2))
XL_BLOCK(80032C98)
  LH(80032C98, v1, 2, a3);
  NOP(80032C9C);
  ADDU(80032CA0, v0, v1, v0);
  SLTI(80032CA4, a2, v0, 908);
  BNE(80032CA8, a2, zero, 80032C90, NOP(80032CAC));
XL_BLOCK(80032CB0)
  B(80032CB0, 80032C90, LI(80032CB4, v0, 907));
XL_END

