// The icon row: the arrival step, one step of the removal sequence through
// the game image's case table, and the row's layout.
#include "translated/kit/xl_kit.h"

// a0: player. Mode 0 follows the landed count and starts a removal (45
// degrees on, sound 51); modes 1-4: a frame without change, the angle back
// and the first icon 5 higher, one icon fewer with the row 3 to the right,
// idle again. Then the spin angle, icon 0's height and every shown icon's x.
// Frame: 24 bytes, s0 the player +16, ra +20.
XL_GAME_SWITCH_FN(800F3878, (800F38CC, 800F3998, 800F39BC, 800F3A08, 800F3AB8), 5, (800F388C, 9),
                  (800F38B0, 7), (800F38CC, 23), (800F3928, 7), (800F3944, 19), (800F3990, 2), (800F3998, 9), (800F39BC, 19), (800F3A08, 21), (800F3A5C, 23), (800F3AB8, 5),
                  (800F3ACC, 34), (800F3B54, 8), (800F3B74, 2), (800F3B7C, 2), (800F3B84, 2), (800F3B8C, 2),
                  (800F3B94, 2), (800F3B9C, 1), (800F3BA0, 13), (800F3BD4, 8), (800F3BF4, 4))
XL_BLOCK(800F3878)
  ADDIU(800F3878, sp, sp, -24);
  SW(800F387C, s0, 16, sp);
  SW(800F3880, ra, 20, sp);
  JAL(800F3884, 800F342C, MOVE(800F3888, s0, a0));
XL_BLOCK(800F388C) // the removal mode's case, none from 5 up or below 0
  SLL(800F388C, v0, s0, 1);
  LUI(800F3890, v1, 0x8014);
  ADDIU(800F3894, v1, v1, -0x45C8);
  ADDU(800F3898, v1, v1, v0);
  LH(800F389C, v1, 0, v1);
  NOP(800F38A0);
  SLTIU(800F38A4, v0, v1, 5);
  BEQ(800F38A8, v0, zero, 800F3ACC, SLL(800F38AC, v0, v1, 2));
XL_BLOCK(800F38B0)
  LUI(800F38B0, v1, 0x800E);
  ADDIU(800F38B4, v1, v1, 0x1D30);
  ADDU(800F38B8, v1, v1, v0);
  LW(800F38BC, v0, 0, v1); // the case table of the game image
  NOP(800F38C0);
  JR(800F38C4, v0, NOP(800F38C8));
XL_END
XL_ALIAS_BODY(800F3878)
XL_BLOCK(800F38CC) // idle: the row follows the landed count; a removal starts with the turn
  SLL(800F38CC, v0, s0, 3);
  LUI(800F38D0, v1, 0x8018);
  ADDIU(800F38D4, v1, v1, 0x428A);
  ADDU(800F38D8, v1, v1, v0);
  LH(800F38DC, v1, 0, v1); // the landed count
  SLL(800F38E0, v0, s0, 2);
  LUI(800F38E4, at, 0x8014);
  ADDU(800F38E8, at, at, v0);
  SW(800F38EC, v1, -0x4600, at); // the shown count
  SLL(800F38F0, v0, s0, 1);
  LUI(800F38F4, at, 0x8014);
  ADDU(800F38F8, at, at, v0);
  SH(800F38FC, zero, -0x45A8, at); // the row lift
  LUI(800F3900, at, 0x8014);
  ADDU(800F3904, at, at, v0);
  SH(800F3908, zero, -0x45C0, at); // the row shift
  SLL(800F390C, v0, s0, 2);
  LUI(800F3910, at, 0x8014);
  ADDU(800F3914, at, at, v0);
  LW(800F3918, v1, -0x4600, at);
  NOP(800F391C);
  BEQ(800F3920, v1, zero, 800F3ACC, NOP(800F3924));
XL_BLOCK(800F3928)
  SLL(800F3928, v0, s0, 1);
  LUI(800F392C, at, 0x8014);
  ADDU(800F3930, at, at, v0);
  LH(800F3934, v1, -0x44DC, at); // icons to remove
  NOP(800F3938);
  BEQ(800F393C, v1, zero, 800F3ACC, NOP(800F3940));
XL_BLOCK(800F3944)
  SLL(800F3944, v0, s0, 2);
  LUI(800F3948, at, 0x8014);
  ADDU(800F394C, at, at, v0);
  LW(800F3950, v1, -0x46C0, at); // the spin angle: 45 degrees on
  LUI(800F3954, a0, 0x0002);
  ORI(800F3958, a0, a0, 0xD000);
  ADDU(800F395C, v1, v1, a0);
  SW(800F3960, v1, -0x46C0, at);
  SLL(800F3964, v0, s0, 1);
  LUI(800F3968, v1, 0x8014);
  ADDIU(800F396C, v1, v1, -0x45C8);
  ADDU(800F3970, v1, v1, v0);
  LI(800F3974, v0, 1);
  SH(800F3978, v0, 0, v1); // mode 1
  LI(800F397C, a0, 51);
  LI(800F3980, a1, 60);
  LI(800F3984, a2, 127);
  JAL(800F3988, 800E40F8, LI(800F398C, a3, 127));
XL_BLOCK(800F3990)
  J(800F3990, 800F3ACC, NOP(800F3994));
XL_BLOCK(800F3998) // a frame without change
  SLL(800F3998, v0, s0, 1);
  LUI(800F399C, at, 0x8014);
  ADDU(800F39A0, at, at, v0);
  LHU(800F39A4, v1, -0x45C8, at);
  NOP(800F39A8);
  ADDIU(800F39AC, v1, v1, 1);
  SH(800F39B0, v1, -0x45C8, at);
  J(800F39B4, 800F3ACC, NOP(800F39B8));
XL_BLOCK(800F39BC) // the angle back at 0, the first icon 5 higher
  SLL(800F39BC, v0, s0, 2);
  LUI(800F39C0, v1, 0x8014);
  ADDIU(800F39C4, v1, v1, -0x46C0);
  ADDU(800F39C8, v1, v1, v0);
  SW(800F39CC, zero, 0, v1);
  SLL(800F39D0, v0, s0, 1);
  LUI(800F39D4, at, 0x8014);
  ADDU(800F39D8, at, at, v0);
  LI(800F39DC, v1, -5);
  SH(800F39E0, v1, -0x45A8, at);
  SLL(800F39E4, v0, s0, 1);
  LUI(800F39E8, at, 0x8014);
  ADDU(800F39EC, at, at, v0);
  LHU(800F39F0, v1, -0x45C8, at);
  NOP(800F39F4);
  ADDIU(800F39F8, v1, v1, 1);
  SH(800F39FC, v1, -0x45C8, at);
  J(800F3A00, 800F3ACC, NOP(800F3A04));
XL_BLOCK(800F3A08) // the row 3 to the right with one icon fewer
  SLL(800F3A08, v0, s0, 1);
  LUI(800F3A0C, at, 0x8014);
  ADDU(800F3A10, at, at, v0);
  LHU(800F3A14, v1, -0x45C8, at);
  NOP(800F3A18);
  ADDIU(800F3A1C, v1, v1, 1);
  SH(800F3A20, v1, -0x45C8, at);
  LUI(800F3A24, at, 0x8014);
  ADDU(800F3A28, at, at, v0);
  SH(800F3A2C, zero, -0x45A8, at);
  LUI(800F3A30, at, 0x8014);
  ADDU(800F3A34, at, at, v0);
  LI(800F3A38, v1, 3);
  SH(800F3A3C, v1, -0x45C0, at);
  SLL(800F3A40, v0, s0, 3);
  LUI(800F3A44, at, 0x8018);
  ADDU(800F3A48, at, at, v0);
  LH(800F3A4C, v1, 0x428A, at);
  NOP(800F3A50);
  BEQ(800F3A54, v1, zero, 800F3ACC, NOP(800F3A58));
XL_BLOCK(800F3A5C)
  SLL(800F3A5C, v0, s0, 1);
  LUI(800F3A60, at, 0x8014);
  ADDU(800F3A64, at, at, v0);
  LHU(800F3A68, v1, -0x44DC, at);
  NOP(800F3A6C);
  ADDIU(800F3A70, v1, v1, -1);
  SH(800F3A74, v1, -0x44DC, at);
  SLL(800F3A78, v0, s0, 3);
  LUI(800F3A7C, at, 0x8018);
  ADDU(800F3A80, at, at, v0);
  LHU(800F3A84, v1, 0x428A, at);
  NOP(800F3A88);
  ADDIU(800F3A8C, v1, v1, -1);
  SH(800F3A90, v1, 0x428A, at);
  SLL(800F3A94, v0, s0, 2);
  LUI(800F3A98, at, 0x8014);
  ADDU(800F3A9C, at, at, v0);
  LW(800F3AA0, v1, -0x4600, at);
  NOP(800F3AA4);
  ADDIU(800F3AA8, v1, v1, -1);
  SW(800F3AAC, v1, -0x4600, at);
  J(800F3AB0, 800F3ACC, NOP(800F3AB4));
XL_BLOCK(800F3AB8) // back to idle
  SLL(800F3AB8, v0, s0, 1);
  LUI(800F3ABC, at, 0x8014);
  ADDU(800F3AC0, at, at, v0);
  J(800F3AC4, 800F3ACC, SH(800F3AC8, zero, -0x45C8, at));
XL_BLOCK(800F3ACC) // the spin angle, icon 0's height and the row's x
  SLL(800F3ACC, v0, s0, 2);
  LUI(800F3AD0, at, 0x8014);
  ADDU(800F3AD4, at, at, v0);
  LW(800F3AD8, v1, -0x46C0, at);
  SLL(800F3ADC, v0, s0, 3);
  ADDU(800F3AE0, v0, v0, s0);
  SLL(800F3AE4, v0, v0, 2);
  LUI(800F3AE8, a0, 0x8018);
  ADDIU(800F3AEC, a0, a0, 0x4298);
  ADDU(800F3AF0, a0, a0, v0);
  SW(800F3AF4, v1, 32, a0); // the spin sprite's angle
  SLL(800F3AF8, v0, s0, 1);
  LUI(800F3AFC, v1, 0x8014);
  ADDIU(800F3B00, v1, v1, -0x45A8);
  ADDU(800F3B04, v1, v1, v0);
  LHU(800F3B08, v1, 0, v1); // the row lift
  SLL(800F3B0C, v0, s0, 3);
  ADDU(800F3B10, v0, v0, s0);
  SLL(800F3B14, a0, v0, 2);
  ADDU(800F3B18, v0, v0, a0);
  SLL(800F3B1C, v0, v0, 3); // player * 360
  LUI(800F3B20, a0, 0x8018);
  ADDIU(800F3B24, a0, a0, -0x09C0);
  ADDU(800F3B28, a0, a0, v0); // the player's icon row
  ADDIU(800F3B2C, v1, v1, -79);
  SH(800F3B30, v1, 6, a0);
  SLL(800F3B34, v0, s0, 2);
  LUI(800F3B38, v1, 0x8014);
  ADDIU(800F3B3C, v1, v1, -0x4600);
  ADDU(800F3B40, v1, v1, v0);
  LW(800F3B44, v1, 0, v1); // the shown count
  NOP(800F3B48);
  BLEZ(800F3B4C, v1, 800F3BF4, MOVE(800F3B50, a1, zero));
XL_BLOCK(800F3B54) // icon a1
  SLL(800F3B54, v0, s0, 1);
  LUI(800F3B58, at, 0x8014);
  ADDU(800F3B5C, at, at, v0);
  LHU(800F3B60, v1, -0x45C0, at);
  LH(800F3B64, v0, 0x028C, gp); // the second view
  NOP(800F3B68);
  BNE(800F3B6C, v0, zero, 800F3B8C, NOP(800F3B70));
XL_BLOCK(800F3B74)
  BNE(800F3B74, s0, zero, 800F3B84, NOP(800F3B78));
XL_BLOCK(800F3B7C)
  J(800F3B7C, 800F3BA0, ADDIU(800F3B80, v1, v1, -142));
XL_BLOCK(800F3B84)
  J(800F3B84, 800F3BA0, ADDIU(800F3B88, v1, v1, 53));
XL_BLOCK(800F3B8C)
  BNE(800F3B8C, s0, zero, 800F3B9C, NOP(800F3B90));
XL_BLOCK(800F3B94)
  J(800F3B94, 800F3BA0, ADDIU(800F3B98, v1, v1, -62));
XL_BLOCK(800F3B9C)
  ADDIU(800F3B9C, v1, v1, -26);
XL_BLOCK(800F3BA0)
  SLL(800F3BA0, v0, a1, 3);
  ADDU(800F3BA4, v0, v0, a1);
  SLL(800F3BA8, v0, v0, 2);
  ADDU(800F3BAC, v0, a0, v0);
  LI(800F3BB0, a2, 7);
  MULT(800F3BB4, a1, a2);
  MFLO(800F3BB8, a2);
  ADDU(800F3BBC, v1, v1, a2);
  SH(800F3BC0, v1, 4, v0);
  ADDIU(800F3BC4, a1, a1, 1);
  SLTI(800F3BC8, v0, a1, 10); // ten sprites a row: a larger count stops, not into the next row
  BEQ(800F3BCC, v0, zero, 800F3BF4, NOP(800F3BD0));
XL_BLOCK(800F3BD4)
  SLL(800F3BD4, v0, s0, 2);
  LUI(800F3BD8, at, 0x8014);
  ADDU(800F3BDC, at, at, v0);
  LW(800F3BE0, v1, -0x4600, at);
  NOP(800F3BE4);
  SLT(800F3BE8, v0, a1, v1);
  BNE(800F3BEC, v0, zero, 800F3B54, NOP(800F3BF0));
XL_BLOCK(800F3BF4)
  LW(800F3BF4, ra, 20, sp);
  LW(800F3BF8, s0, 16, sp);
  JR(800F3BFC, ra, ADDIU(800F3C00, sp, sp, 24));
XL_END
