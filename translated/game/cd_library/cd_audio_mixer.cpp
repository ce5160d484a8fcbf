// The CD audio path into the SPU: the drive's four-way mixer and the
// defaults the library starts with.
#include "translated/kit/xl_kit.h"

// CD audio mixer: the four attenuations from a0's record, then apply.
XL_GAME_FN(8010856C, 34)
XL_BLOCK(8010856C)
  LUI(8010856C, v0, 0x8013);
  LW(80108570, v0, 0x4008, v0);
  LI(80108574, v1, 2);
  SB(80108578, v1, 0, v0);
  LUI(8010857C, v0, 0x8013);
  LW(80108580, v0, 0x4010, v0);
  LBU(80108584, v1, 0, a0);  // CD left to SPU left
  NOP(80108588);
  SB(8010858C, v1, 0, v0);
  LUI(80108590, v0, 0x8013);
  LW(80108594, v0, 0x4014, v0);
  LBU(80108598, v1, 1, a0);  // CD left to SPU right
  NOP(8010859C);
  SB(801085A0, v1, 0, v0);
  LUI(801085A4, v0, 0x8013);
  LW(801085A8, v0, 0x4008, v0);
  LI(801085AC, v1, 3);
  SB(801085B0, v1, 0, v0);
  LUI(801085B4, v0, 0x8013);
  LW(801085B8, v0, 0x400C, v0);
  LBU(801085BC, v1, 2, a0);  // CD right to SPU right
  NOP(801085C0);
  SB(801085C4, v1, 0, v0);
  LUI(801085C8, v0, 0x8013);
  LW(801085CC, v0, 0x4010, v0);
  LBU(801085D0, v1, 3, a0);  // CD right to SPU left
  NOP(801085D4);
  SB(801085D8, v1, 0, v0);
  LUI(801085DC, v0, 0x8013);
  LW(801085E0, v0, 0x4014, v0);
  LI(801085E4, v1, 0x20);  // apply
  SB(801085E8, v1, 0, v0);
  JR(801085EC, ra, MOVE(801085F0, v0, zero));
XL_END

// CD audio defaults: a main volume that is not silent, CD input at 0x3FFF, the SPU on, stereo pass-through.
XL_GAME_FN(801086C8, 7, (801086E4, 4), (801086F4, 4), (80108704, 45))
XL_BLOCK(801086C8)
  LUI(801086C8, v0, 0x8013);
  LW(801086CC, v0, 0x401C, v0);
  ADDIU(801086D0, sp, sp, -8);
  LHU(801086D4, v1, 0x1B8, v0);
  NOP(801086D8);
  BNE(801086DC, v1, zero, 80108704, NOP(801086E0));
XL_BLOCK(801086E4)
  LHU(801086E4, v1, 0x1BA, v0);
  NOP(801086E8);
  BNE(801086EC, v1, zero, 80108704, LI(801086F0, v1, 0x3FFF));
XL_BLOCK(801086F4)
  SH(801086F4, v1, 0x180, v0);
  SH(801086F8, v1, 0x182, v0);
  LUI(801086FC, v0, 0x8013);
  LW(80108700, v0, 0x401C, v0);
XL_BLOCK(80108704)
  LI(80108704, v1, 0x3FFF);
  SH(80108708, v1, 0x1B0, v0);
  SH(8010870C, v1, 0x1B2, v0);
  ORI(80108710, v1, zero, 0xC001);
  SH(80108714, v1, 0x1AA, v0);
  LI(80108718, v0, 0x80);
  SB(8010871C, v0, 2, sp);
  SB(80108720, v0, 0, sp);
  SB(80108724, zero, 3, sp);
  SB(80108728, zero, 1, sp);
  LUI(8010872C, v0, 0x8013);
  LW(80108730, v0, 0x4008, v0);
  LI(80108734, v1, 2);
  SB(80108738, v1, 0, v0);
  LUI(8010873C, v0, 0x8013);
  LW(80108740, v0, 0x4010, v0);
  LBU(80108744, v1, 0, sp);  // CD left to SPU left
  NOP(80108748);
  SB(8010874C, v1, 0, v0);
  LUI(80108750, v0, 0x8013);
  LW(80108754, v0, 0x4014, v0);
  LBU(80108758, v1, 1, sp);  // CD left to SPU right
  NOP(8010875C);
  SB(80108760, v1, 0, v0);
  LUI(80108764, v0, 0x8013);
  LW(80108768, v0, 0x4008, v0);
  LI(8010876C, v1, 3);
  SB(80108770, v1, 0, v0);
  LUI(80108774, v0, 0x8013);
  LW(80108778, v0, 0x400C, v0);
  LBU(8010877C, v1, 2, sp);  // CD right to SPU right
  NOP(80108780);
  SB(80108784, v1, 0, v0);
  LUI(80108788, v0, 0x8013);
  LW(8010878C, v0, 0x4010, v0);
  LBU(80108790, v1, 3, sp);  // CD right to SPU left
  NOP(80108794);
  SB(80108798, v1, 0, v0);
  LUI(8010879C, v0, 0x8013);
  LW(801087A0, v0, 0x4014, v0);
  LI(801087A4, v1, 0x20);  // apply
  SB(801087A8, v1, 0, v0);
  MOVE(801087AC, v0, zero);
  JR(801087B0, ra, ADDIU(801087B4, sp, sp, 8));
XL_END

