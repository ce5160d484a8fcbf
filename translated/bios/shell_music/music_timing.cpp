// The music's timing and sound control: root counter 1 counts horizontal
// blanks while the music plays and paces the sequencer ticks; the section
// routines steer the song through the sequencer's jump request (the flag,
// then the target).
#include "translated/kit/xl_kit.h"

// Music start: counter 1's mode saved and set to 0x0100, the shell's module
// loaded, the first deadline one interval ahead of the count.
XL_BIOS_FN(1FC0CC40, 12, (BFC0CC70, 10))
XL_BLOCK(80032740)
  ADDIU(80032740, sp, sp, -24);
  SW(80032744, ra, 20, sp);
  SW(80032748, s0, 16, sp);
  LUI(8003274C, s0, 0xBF80);
  LHU(80032750, v0, 0x1114, s0);
  LUI(80032754, v1, 0x8004);
  SH(80032758, v0, 0x4E84, v1);
  LI(8003275C, v0, 0x100);
  SH(80032760, v0, 0x1114, s0);
  LUI(80032764, a0, 0x8003);
  JAL(80032768, 80033384, ADDIU(8003276C, a0, a0, 0x3B6C));
XL_BLOCK(80032770)
  LUI(80032770, a0, 0x8004);
  LW(80032774, v1, 0x3D44, a0);
  LHU(80032778, v0, 0x1110, s0);
  NOP(8003277C);
  ADDU(80032780, v0, v0, v1);
  SH(80032784, v0, 0x4E86, a0);
  LW(80032788, ra, 20, sp);
  LW(8003278C, s0, 16, sp);
  JR(80032790, ra, ADDIU(80032794, sp, sp, 24));
XL_END

// Timer tick: at most one sequencer tick once the deadline is reached (a
// signed 16-bit difference), the deadline moved on by the interval read
// after it, and row 60 held at 59 past position 0. A rejected module leaves
// the interval at 0, so every call then runs a tick.
XL_POLLING(1FC0CC98)
XL_BIOS_FN(1FC0CC98, 13, (BFC0CCCC, 2), (BFC0CCD4, 9), (BFC0CCF8, 4), (BFC0CD08, 1), (BFC0CD0C, 4))
XL_BLOCK(80032798)
  ADDIU(80032798, sp, sp, -24);
  SW(8003279C, ra, 20, sp);
  SW(800327A0, s0, 16, sp);
  LUI(800327A4, s0, 0x8004);
  LUI(800327A8, v0, 0xBF80);
  LHU(800327AC, v0, 0x1110, v0);
  LHU(800327B0, v1, 0x4E86, s0);
  NOP(800327B4);
  SUBU(800327B8, v0, v1, v0);
  SLL(800327BC, v0, v0, 16);
  SRA(800327C0, v0, v0, 16);
  BGTZ(800327C4, v0, 8003280C, NOP(800327C8));
XL_BLOCK(800327CC)
  JAL(800327CC, 800333C4, NOP(800327D0));
XL_BLOCK(800327D4)
  LHU(800327D4, v0, 0x4E86, s0);
  LW(800327D8, v1, 0x3D44, s0);
  NOP(800327DC);
  ADDU(800327E0, v0, v0, v1);
  SH(800327E4, v0, 0x4E86, s0);
  LW(800327E8, v0, 0x3D80, s0);
  LI(800327EC, v1, 60);
  BEQ(800327F0, v0, zero, 8003280C, NOP(800327F4));
XL_BLOCK(800327F8)
  LW(800327F8, v0, 0x3D78, s0);
  NOP(800327FC);
  BNE(80032800, v0, v1, 8003280C, LI(80032804, v0, 59));
XL_BLOCK(80032808)
  SW(80032808, v0, 0x3D78, s0);
XL_BLOCK(8003280C)
  LW(8003280C, ra, 20, sp);
  LW(80032810, s0, 16, sp);
  JR(80032814, ra, ADDIU(80032818, sp, sp, 24));
XL_END

// Music end: counter 1's mode back, then the sound stop returns to our caller.
XL_BIOS_FN(1FC0CD74, 5)
XL_BLOCK(80032874)
  LUI(80032874, v1, 0x8004);
  LHU(80032878, v0, 0x4E84, v1);
  LUI(8003287C, v1, 0xBF80);
  J(80032880, 8003338C, SH(80032884, v0, 0x1114, v1));
XL_END

// Section poll: a jump to position 2 once enabled and past position 1 row 30;
// v0 = 0 (disabled or position 0), 1 (position 1 before row 31) or the
// base after a request.
XL_BIOS_FN(1FC0CD8C, 5, (BFC0CDA0, 4), (BFC0CDB0, 3), (BFC0CDBC, 5), (BFC0CDD0, 5), (BFC0CDE4, 2))
XL_BLOCK(8003288C)
  LUI(8003288C, v1, 0x8004);
  LW(80032890, v0, 0x3D3C, v1);
  NOP(80032894);
  BEQ(80032898, v0, zero, 800328E4, NOP(8003289C));
XL_BLOCK(800328A0)
  LW(800328A0, v1, 0x3D80, v1);
  NOP(800328A4);
  BEQ(800328A8, v1, zero, 800328E4, MOVE(800328AC, v0, zero));
XL_BLOCK(800328B0)
  LI(800328B0, v0, 1);
  BNE(800328B4, v1, v0, 800328D0, LUI(800328B8, v1, 0x8004));
XL_BLOCK(800328BC)
  LW(800328BC, v1, 0x3D78, v1);
  NOP(800328C0);
  SLTIU(800328C4, v1, v1, 31);
  BNE(800328C8, v1, zero, 800328E4, NOP(800328CC));
XL_BLOCK(800328D0)
  LUI(800328D0, v0, 0x8004);
  LI(800328D4, v1, 1);
  SW(800328D8, v1, 0x3D5C, v0);
  LI(800328DC, v1, 2);
  SW(800328E0, v1, 0x3D58, v0);
XL_BLOCK(800328E4)
  JR(800328E4, ra, NOP(800328E8));
XL_END

// Music enable: the first call sets the flag and asks for position 2.
XL_BIOS_FN(1FC0CDEC, 5, (BFC0CE00, 4), (BFC0CE10, 2))
XL_BLOCK(800328EC)
  LUI(800328EC, v1, 0x8004);
  LW(800328F0, v0, 0x3D3C, v1);
  NOP(800328F4);
  BNE(800328F8, v0, zero, 80032910, LI(800328FC, v0, 1));
XL_BLOCK(80032900)
  SW(80032900, v0, 0x3D3C, v1);
  SW(80032904, v0, 0x3D5C, v1);
  LI(80032908, v0, 2);
  SW(8003290C, v0, 0x3D58, v1);
XL_BLOCK(80032910)
  JR(80032910, ra, NOP(80032914));
XL_END

// Music disable: the flag cleared, then position 3 unless at position 0 or
// at position 1 before row 31.
XL_BIOS_FN(1FC0CE20, 6, (BFC0CE38, 2), (BFC0CE40, 5), (BFC0CE54, 4), (BFC0CE64, 2))
XL_BLOCK(80032920)
  LUI(80032920, v1, 0x8004);
  SW(80032924, zero, 0x3D3C, v1);
  LW(80032928, v0, 0x3D80, v1);
  NOP(8003292C);
  BEQ(80032930, v0, zero, 80032964, LI(80032934, v1, 1));
XL_BLOCK(80032938)
  BNE(80032938, v0, v1, 80032954, LUI(8003293C, v1, 0x8004));
XL_BLOCK(80032940)
  LW(80032940, v0, 0x3D78, v1);
  NOP(80032944);
  SLTIU(80032948, v0, v0, 31);
  BNE(8003294C, v0, zero, 80032964, NOP(80032950));
XL_BLOCK(80032954)
  LI(80032954, v0, 1);
  SW(80032958, v0, 0x3D5C, v1);
  LI(8003295C, v0, 3);
  SW(80032960, v0, 0x3D58, v1);
XL_BLOCK(80032964)
  JR(80032964, ra, NOP(80032968));
XL_END

// Music disable with jump: the flag cleared and position 4 asked for.
XL_BIOS_FN(1FC0CE78, 7)
XL_BLOCK(80032978)
  LUI(80032978, v1, 0x8004);
  SW(8003297C, zero, 0x3D3C, v1);
  LI(80032980, v0, 1);
  SW(80032984, v0, 0x3D5C, v1);
  LI(80032988, v0, 4);
  JR(8003298C, ra, SW(80032990, v0, 0x3D58, v1));
XL_END

// Tempo, a0 = beats per minute (never 0): counts per tick = 2.5 line rates
// / a0, the line rate by the display mode and the ROM's region letter.
XL_BIOS_FN(1FC0CFC0, 8, (BFC0CFE0, 2), (BFC0CFE8, 2), (BFC0CFF0, 2), (BFC0CFF8, 1), (BFC0CFFC, 2), (BFC0D004, 1), (BFC0D008, 4))
XL_BLOCK(80032AC0)
  LUI(80032AC0, v0, 0x1F80);
  LW(80032AC4, v0, 0x1814, v0);
  LUI(80032AC8, v1, 0xBFC8);
  LBU(80032ACC, v1, -0xAE, v1);
  LUI(80032AD0, a1, 0x10);
  AND(80032AD4, v0, v0, a1);
  BEQ(80032AD8, v0, zero, 80032AF0, LI(80032ADC, a1, 0x45));
XL_BLOCK(80032AE0)
  BNE(80032AE0, v1, a1, 80032AFC, ORI(80032AE4, v1, zero, 0x99FE));
XL_BLOCK(80032AE8)
  B(80032AE8, 80032AFC, ORI(80032AEC, v1, zero, 0x9896));
XL_BLOCK(80032AF0)
  BNE(80032AF0, v1, a1, 80032AFC, ORI(80032AF4, v1, zero, 0x99A8));
XL_BLOCK(80032AF8)
  ORI(80032AF8, v1, zero, 0x9841);
XL_BLOCK(80032AFC)
  BNE(80032AFC, a0, zero, 80032B08, DIVU(80032B00, v1, a0));
XL_BLOCK(80032B04)
  BREAK(80032B04, 0x1C00);
XL_BLOCK(80032B08)
  MFLO(80032B08, v0);
  LUI(80032B0C, v1, 0x8004);
  JR(80032B10, ra, SW(80032B14, v0, 0x3D44, v1));
XL_END

