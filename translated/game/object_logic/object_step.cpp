// The per-kind event step of an object: kind 95 changes state, kind 91
// turns once toward its launch point, kind 111 launches its spread.
#include "translated/kit/xl_kit.h"

// Slot a2 of player a0 (a1 unread); returns 0. Kind 95: state 2. Kind 91
// with turns made: state 5; else, unless it sits on its launch point, it
// aims at that point (normalised, the loaded orientation of the local
// matrix at its position), takes the direction, the step (direction / 64)
// and the matrix, aims again at the launch point, state 3 and one turn
// more. Kind 111: the spread launch, then the loaded touch with 1. Frame:
// 80 bytes, the matrix +16, the vector d +48, s0 the slot +64, s1 the
// player +68, ra +72.
XL_GAME_FN(800F56A4, 13, (800F56D8, 3), (800F56E4, 2), (800F56EC, 2), (800F56F4, 4), (800F5704, 3), (800F5710, 2),
           (800F5718, 3), (800F5724, 4), (800F5734, 3), (800F5740, 17), (800F5784, 2), (800F578C, 2), (800F5794, 3),
           (800F57A0, 3), (800F57AC, 58), (800F5894, 6))
XL_BLOCK(800F56A4)
  ADDIU(800F56A4, sp, sp, -80);
  SW(800F56A8, s1, 68, sp);
  MOVE(800F56AC, s1, a0);
  SW(800F56B0, s0, 64, sp);
  MOVE(800F56B4, s0, a2);
  SW(800F56B8, ra, 72, sp);
  LHU(800F56BC, v0, 0, s0);
  NOP(800F56C0);
  SLL(800F56C4, v1, v0, 16);
  SRA(800F56C8, v1, v1, 16);
  LI(800F56CC, v0, 95);
  BNE(800F56D0, v1, v0, 800F56E4, SLTI(800F56D4, v0, v1, 96));
XL_BLOCK(800F56D8)
  LI(800F56D8, v0, 2);
  J(800F56DC, 800F5894, SB(800F56E0, v0, 134, s0));
XL_BLOCK(800F56E4)
  BNE(800F56E4, v0, zero, 800F5718, LI(800F56E8, v0, 111));
XL_BLOCK(800F56EC)
  BNE(800F56EC, v1, v0, 800F5894, NOP(800F56F0));
XL_BLOCK(800F56F4)
  MOVE(800F56F4, a0, s1);
  MOVE(800F56F8, a1, s0);
  JAL(800F56FC, 800F58AC, NOP(800F5700));
XL_BLOCK(800F5704)
  MOVE(800F5704, a0, s0);
  JAL(800F5708, 801C3FF4, LI(800F570C, a1, 1));
XL_BLOCK(800F5710)
  J(800F5710, 800F5894, NOP(800F5714));
XL_BLOCK(800F5718) // below 96: only 91 acts
  LI(800F5718, v0, 91);
  BNE(800F571C, v1, v0, 800F5894, NOP(800F5720));
XL_BLOCK(800F5724)
  LH(800F5724, v0, 138, s0);
  NOP(800F5728);
  BEQ(800F572C, v0, zero, 800F5740, NOP(800F5730));
XL_BLOCK(800F5734)
  LI(800F5734, v0, 5);
  J(800F5738, 800F5894, SB(800F573C, v0, 134, s0));
XL_BLOCK(800F5740) // the matrix at the position, d = launch point - position
  LW(800F5740, v0, 52, s0);
  LW(800F5744, v1, 56, s0);
  LW(800F5748, a0, 60, s0);
  SW(800F574C, v0, 36, sp);
  SW(800F5750, v1, 40, sp);
  SW(800F5754, a0, 44, sp);
  LW(800F5758, a1, 144, s0);
  LW(800F575C, a2, 148, s0);
  LW(800F5760, a3, 152, s0);
  SUBU(800F5764, a1, a1, v0);
  SUBU(800F5768, a2, a2, v1);
  SUBU(800F576C, a3, a3, a0);
  SW(800F5770, a1, 48, sp);
  SW(800F5774, a2, 52, sp);
  SW(800F5778, a3, 56, sp);
  BNE(800F577C, a1, zero, 800F5794, NOP(800F5780));
XL_BLOCK(800F5784)
  BNE(800F5784, a2, zero, 800F5794, NOP(800F5788));
XL_BLOCK(800F578C)
  BEQ(800F578C, a3, zero, 800F5894, NOP(800F5790));
XL_BLOCK(800F5794)
  ADDIU(800F5794, a0, sp, 48);
  JAL(800F5798, 8010B23C, ADDIU(800F579C, a1, sp, 48));
XL_BLOCK(800F57A0)
  ADDIU(800F57A0, a0, sp, 48);
  JAL(800F57A4, 801C7D94, ADDIU(800F57A8, a1, sp, 16));
XL_BLOCK(800F57AC)
  LW(800F57AC, v0, 48, sp);
  NOP(800F57B0);
  SH(800F57B4, v0, 216, s0);
  SRA(800F57B8, v0, v0, 6);
  SH(800F57BC, v0, 16, s0);
  LW(800F57C0, v0, 52, sp);
  NOP(800F57C4);
  SH(800F57C8, v0, 218, s0);
  SRA(800F57CC, v0, v0, 6);
  SH(800F57D0, v0, 18, s0);
  LW(800F57D4, v0, 56, sp);
  NOP(800F57D8);
  SH(800F57DC, v0, 220, s0);
  SRA(800F57E0, v0, v0, 6);
  SH(800F57E4, v0, 20, s0);
  LW(800F57E8, v0, 16, sp);
  NOP(800F57EC);
  SW(800F57F0, v0, 32, s0);
  LW(800F57F4, v0, 20, sp);
  NOP(800F57F8);
  SW(800F57FC, v0, 36, s0);
  LW(800F5800, v0, 24, sp);
  NOP(800F5804);
  SW(800F5808, v0, 40, s0);
  LW(800F580C, v0, 28, sp);
  NOP(800F5810);
  SW(800F5814, v0, 44, s0);
  LW(800F5818, v0, 32, sp);
  NOP(800F581C);
  SW(800F5820, v0, 48, s0);
  LW(800F5824, v0, 36, sp);
  NOP(800F5828);
  SW(800F582C, v0, 52, s0);
  LW(800F5830, v0, 40, sp);
  NOP(800F5834);
  SW(800F5838, v0, 56, s0);
  LW(800F583C, v0, 44, sp);
  NOP(800F5840);
  SW(800F5844, v0, 60, s0);
  LW(800F5848, v0, 144, s0);
  NOP(800F584C);
  SW(800F5850, v0, 176, s0);
  LW(800F5854, v0, 148, s0);
  NOP(800F5858);
  SW(800F585C, v0, 180, s0);
  LW(800F5860, v0, 152, s0);
  NOP(800F5864);
  SW(800F5868, v0, 184, s0);
  LW(800F586C, v0, 156, s0);
  NOP(800F5870);
  SW(800F5874, v0, 188, s0);
  LI(800F5878, v0, 3);
  SB(800F587C, v0, 134, s0);
  SH(800F5880, zero, 132, s0);
  LHU(800F5884, v0, 138, s0);
  NOP(800F5888);
  ADDIU(800F588C, v0, v0, 1);
  SH(800F5890, v0, 138, s0);
XL_BLOCK(800F5894)
  MOVE(800F5894, v0, zero);
  LW(800F5898, ra, 72, sp);
  LW(800F589C, s1, 68, sp);
  LW(800F58A0, s0, 64, sp);
  JR(800F58A4, ra, ADDIU(800F58A8, sp, sp, 80));
XL_END
