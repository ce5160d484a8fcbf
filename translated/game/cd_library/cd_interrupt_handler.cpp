// The CD interrupt handler the interrupt manager calls for source 2, its
// installation and a setter.
#include "translated/kit/xl_kit.h"

// Handler installation: callbacks and status words cleared, the handler on source 2.
XL_GAME_FN(801087B8, 8, (801087D8, 4), (801087E8, 4))
XL_BLOCK(801087B8)
  ADDIU(801087B8, sp, sp, -24);
  SW(801087BC, ra, 16, sp);
  LUI(801087C0, at, 0x8013);
  SW(801087C4, zero, 0x3D48, at);
  SW(801087C8, zero, 0x3D44, at);
  SW(801087CC, zero, 0x3D54, at);
  JAL(801087D0, 801062FC, SW(801087D4, zero, 0x3D50, at));
XL_BLOCK(801087D8)
  LI(801087D8, a0, 2);
  LUI(801087DC, a1, 0x8011);
  JAL(801087E0, 8010632C, ADDIU(801087E4, a1, a1, -0x72BC));
XL_BLOCK(801087E8)
  LW(801087E8, ra, 16, sp);
  NOP(801087EC);
  JR(801087F0, ra, ADDIU(801087F4, sp, sp, 24));
XL_END

// Setter of a word nothing reads.
XL_GAME_FN(80108D38, 3)
XL_BLOCK(80108D38)
  LUI(80108D38, at, 0x8013);
  JR(80108D3C, ra, SW(80108D40, a0, 0x3FEC, at));
XL_END

// CD interrupt handler: one report a turn to its side's callback, the entry index back at the end.
XL_GAME_FN(80108D44, 15, (80108D80, 2), (80108D88, 2), (80108D90, 3), (80108D9C, 5), (80108DB0, 2), (80108DB8, 3), (80108DC4, 5), (80108DD8, 2), (80108DE0, 2), (80108DE8, 11))
XL_BLOCK(80108D44)
  LUI(80108D44, v0, 0x8013);
  LW(80108D48, v0, 0x4008, v0);
  ADDIU(80108D4C, sp, sp, -40);
  SW(80108D50, s0, 16, sp);
  SW(80108D54, s1, 20, sp);
  SW(80108D58, s2, 24, sp);
  SW(80108D5C, s3, 28, sp);
  SW(80108D60, ra, 32, sp);
  LUI(80108D64, s1, 0x8013);
  ADDIU(80108D68, s1, s1, 0x4021);  // ready status
  LUI(80108D6C, s3, 0x8013);
  ADDIU(80108D70, s3, s3, 0x4020);  // sync status
  LBU(80108D74, v0, 0, v0);
  NOP(80108D78);
  ANDI(80108D7C, s2, v0, 3);  // the entry index
XL_BLOCK(80108D80)
  JAL(80108D80, 801076BC, NOP(80108D84));
XL_BLOCK(80108D88)
  BEQ(80108D88, v0, zero, 80108DE8, MOVE(80108D8C, s0, v0));
XL_BLOCK(80108D90)
  ANDI(80108D90, v0, s0, 4);
  BEQ(80108D94, v0, zero, 80108DB8, NOP(80108D98));
XL_BLOCK(80108D9C)
  LUI(80108D9C, v0, 0x8013);
  LW(80108DA0, v0, 0x3D48, v0);
  LBU(80108DA4, a0, 0, s1);
  BEQ(80108DA8, v0, zero, 80108DB8, LUI(80108DAC, a1, 0x801B));
XL_BLOCK(80108DB0)
  JALR(80108DB0, ra, v0, ADDIU(80108DB4, a1, a1, -0x58E8));
XL_BLOCK(80108DB8)
  ANDI(80108DB8, v0, s0, 2);
  BEQ(80108DBC, v0, zero, 80108D80, NOP(80108DC0));
XL_BLOCK(80108DC4)
  LUI(80108DC4, v0, 0x8013);
  LW(80108DC8, v0, 0x3D44, v0);
  LBU(80108DCC, a0, 0, s3);
  BEQ(80108DD0, v0, zero, 80108D80, LUI(80108DD4, a1, 0x801B));
XL_BLOCK(80108DD8)
  JALR(80108DD8, ra, v0, ADDIU(80108DDC, a1, a1, -0x58F0));
XL_BLOCK(80108DE0)
  J(80108DE0, 80108D80, NOP(80108DE4));
XL_BLOCK(80108DE8)
  LUI(80108DE8, v0, 0x8013);
  LW(80108DEC, v0, 0x4008, v0);
  NOP(80108DF0);
  SB(80108DF4, s2, 0, v0);
  LW(80108DF8, ra, 32, sp);
  LW(80108DFC, s3, 28, sp);
  LW(80108E00, s2, 24, sp);
  LW(80108E04, s1, 20, sp);
  LW(80108E08, s0, 16, sp);
  JR(80108E0C, ra, ADDIU(80108E10, sp, sp, 40));
XL_END

