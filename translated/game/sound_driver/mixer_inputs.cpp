// The CD and external inputs through the mixer routine: one input switch
// on or off, and an input's volume pair from the library's 0..127 scale.
// Both build a settings record on their stack and hand it to the setter;
// an input they do not know calls no setter, since the record's mask would
// then be whatever the stack held (0: every setting).
#include "translated/kit/xl_kit.h"

XL_GAME_FN(801005BC, 7, (801005D8, 2), (801005E0, 6), (801005F8, 3), (80100604, 6), (8010061C, 3), (80100628,
           2), (80100630, 6), (80100648, 2), (80100650, 5), (80100664, 2), (8010066C, 4))
XL_BLOCK(801005BC) // source and kind as signed bytes
  ADDIU(801005BC, sp, sp, -64);
  SW(801005C0, ra, 56, sp);
  SLL(801005C4, a0, a0, 24);
  SRA(801005C8, a0, a0, 24);
  SLL(801005CC, a1, a1, 24);
  BNE(801005D0, a0, zero, 8010061C, SRA(801005D4, a1, a1, 24));
XL_BLOCK(801005D8)
  BNE(801005D8, a1, zero, 801005F8, NOP(801005DC));
XL_BLOCK(801005E0) // CD into the output
  LI(801005E0, v0, 0x200);
  SW(801005E4, v0, 16, sp);
  SLL(801005E8, v0, a2, 24);
  SRA(801005EC, v0, v0, 24);
  J(801005F0, 80100664, SW(801005F4, v0, 40, sp));
XL_BLOCK(801005F8)
  LI(801005F8, v0, 1);
  BNE(801005FC, a1, v0, 8010066C, NOP(80100600));
XL_BLOCK(80100604) // CD into reverb
  LI(80100604, v0, 0x100);
  SW(80100608, v0, 16, sp);
  SLL(8010060C, v0, a2, 24);
  SRA(80100610, v0, v0, 24);
  J(80100614, 80100664, SW(80100618, v0, 36, sp));
XL_BLOCK(8010061C)
  LI(8010061C, v0, 1);
  BNE(80100620, a0, v0, 8010066C, NOP(80100624));
XL_BLOCK(80100628) // external into the output
  BNE(80100628, a1, zero, 80100648, NOP(8010062C));
XL_BLOCK(80100630)
  LI(80100630, v0, 0x2000);
  SW(80100634, v0, 16, sp);
  SLL(80100638, v0, a2, 24);
  SRA(8010063C, v0, v0, 24);
  J(80100640, 80100664, SW(80100644, v0, 52, sp));
XL_BLOCK(80100648)
  BNE(80100648, a1, v0, 8010066C, NOP(8010064C));
XL_BLOCK(80100650) // external into reverb
  LI(80100650, v0, 0x1000);
  SW(80100654, v0, 16, sp);
  SLL(80100658, v0, a2, 24);
  SRA(8010065C, v0, v0, 24);
  SW(80100660, v0, 48, sp);
XL_BLOCK(80100664) // the setter with the one-switch record
  JAL(80100664, 8010067C, ADDIU(80100668, a0, sp, 16));
XL_BLOCK(8010066C) // also where any other source or kind ends
  LW(8010066C, ra, 56, sp);
  NOP(80100670);
  JR(80100674, ra, ADDIU(80100678, sp, sp, 64));
XL_END

XL_GAME_FN(80100F3C, 6, (80100F54, 5), (80100F68, 1), (80100F6C, 11), (80100F98, 1), (80100F9C, 7), (80100FB8,
           3), (80100FC4, 6), (80100FDC, 1), (80100FE0, 11), (8010100C, 1), (80101010, 6), (80101028, 2),
           (80101030, 4))
XL_BLOCK(80100F3C) // the input as a signed byte; the CD mask in the slot
  ADDIU(80100F3C, sp, sp, -64);
  SW(80100F40, ra, 56, sp);
  SLL(80100F44, a0, a0, 24);
  SRA(80100F48, a0, a0, 24);
  BNE(80100F4C, a0, zero, 80100FB8, LI(80100F50, v0, 0xC0));
XL_BLOCK(80100F54) // CD: each side 127 at most, times 258
  SLL(80100F54, v1, a1, 16);
  SRA(80100F58, v1, v1, 16);
  SLTI(80100F5C, v1, v1, 128);
  BNE(80100F60, v1, zero, 80100F6C, SW(80100F64, v0, 16, sp));
XL_BLOCK(80100F68)
  LI(80100F68, a1, 127);
XL_BLOCK(80100F6C)
  SLL(80100F6C, v0, a1, 16);
  SRA(80100F70, v0, v0, 16);
  SLL(80100F74, v1, v0, 7);
  ADDU(80100F78, v1, v1, v0);
  SLL(80100F7C, v1, v1, 1);
  SH(80100F80, v1, 32, sp);
  SLL(80100F84, v1, a2, 16);
  SRA(80100F88, v1, v1, 16);
  SLTI(80100F8C, v1, v1, 128);
  BNE(80100F90, v1, zero, 80100F9C, NOP(80100F94));
XL_BLOCK(80100F98)
  LI(80100F98, a2, 127);
XL_BLOCK(80100F9C)
  SLL(80100F9C, v0, a2, 16);
  SRA(80100FA0, v0, v0, 16);
  SLL(80100FA4, v1, v0, 7);
  ADDU(80100FA8, v1, v1, v0);
  SLL(80100FAC, v1, v1, 1);
  J(80100FB0, 80101028, SH(80100FB4, v1, 34, sp));
XL_BLOCK(80100FB8) // external, the same way
  LI(80100FB8, v0, 1);
  BNE(80100FBC, a0, v0, 80101030, LI(80100FC0, v0, 0xC00));
XL_BLOCK(80100FC4)
  SW(80100FC4, v0, 16, sp);
  SLL(80100FC8, v1, a1, 16);
  SRA(80100FCC, v1, v1, 16);
  SLTI(80100FD0, v1, v1, 128);
  BNE(80100FD4, v1, zero, 80100FE0, NOP(80100FD8));
XL_BLOCK(80100FDC)
  LI(80100FDC, a1, 127);
XL_BLOCK(80100FE0)
  SLL(80100FE0, v0, a1, 16);
  SRA(80100FE4, v0, v0, 16);
  SLL(80100FE8, v1, v0, 7);
  ADDU(80100FEC, v1, v1, v0);
  SLL(80100FF0, v1, v1, 1);
  SH(80100FF4, v1, 44, sp);
  SLL(80100FF8, v1, a2, 16);
  SRA(80100FFC, v1, v1, 16);
  SLTI(80101000, v1, v1, 128);
  BNE(80101004, v1, zero, 80101010, NOP(80101008));
XL_BLOCK(8010100C)
  LI(8010100C, a2, 127);
XL_BLOCK(80101010)
  SLL(80101010, v0, a2, 16);
  SRA(80101014, v0, v0, 16);
  SLL(80101018, v1, v0, 7);
  ADDU(8010101C, v1, v1, v0);
  SLL(80101020, v1, v1, 1);
  SH(80101024, v1, 46, sp);
XL_BLOCK(80101028) // the setter with the two-volume record
  JAL(80101028, 8010067C, ADDIU(8010102C, a0, sp, 16));
XL_BLOCK(80101030) // also where any other input ends
  LW(80101030, ra, 56, sp);
  NOP(80101034);
  JR(80101038, ra, ADDIU(8010103C, sp, sp, 64));
XL_END
